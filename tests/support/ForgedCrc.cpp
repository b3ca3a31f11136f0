#include "support/ForgedCrc.h"

#include "engine/Checksums.h"

QByteArray withCrc(QByteArray data, uint32_t target)
{
    uint32_t table[256];
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320 : c >> 1;
        table[i] = c;
    }
    // Walk the register back from the wanted end through four bytes: the top byte of each
    // table entry is unique, so it names the entry that was used.
    const uint32_t state = crc32Update(0xFFFFFFFF, data.constData(), size_t(data.size()));
    uint32_t r = ~target;
    for (int i = 0; i < 4; ++i) {
        uint32_t j = 0;
        while ((table[j] >> 24) != (r >> 24))
            ++j;
        r = ((r ^ table[j]) << 8) | j;
    }
    for (int k = 0; k < 4; ++k)
        data.append(char(((r >> (8 * k)) ^ (state >> (8 * k))) & 0xFF));
    return data;
}
