/*
 * Writes and reads the cache file's tagged, little-endian values. The reader reads through a
 * buffer window over memory or a device, and need() refills that window. Before need() shifts
 * bytes out, it hashes the consumed ones, so checksum() covers every byte read. Views it returns
 * point into that buffer and last only until the next read.
 */
#include "engine/CacheStream.h"

#include <algorithm>
#include <cstring>

namespace CacheStream {

void putUnsigned(QByteArray& out, uint64_t value, int bytes)
{
    // Lowest byte first: 0x1234 with bytes 2 appends 0x34, then 0x12.
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void putInt(QByteArray& out, int32_t value)
{
    // Negative values are truncated as two's complement. For example, -1 becomes tagInt8 then
    // 0xFF, and 200 needs tagInt16 then 0xC8 0x00.
    if (value >= -128 && value <= 127) {
        out.append(tagInt8);
        putUnsigned(out, uint32_t(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        out.append(tagInt16);
        putUnsigned(out, uint32_t(value), 2);
    } else {
        out.append(tagInt32);
        putUnsigned(out, uint32_t(value), 4);
    }
}

void putString(QByteArray& out, QByteArrayView utf8)
{
    bool ascii = true;
    for (char c : utf8) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // The short form's length is a single byte, so it holds at most 255. Non-ASCII text takes the
    // UTF-8 tag even when short.
    if (ascii && utf8.size() <= 255) {
        out.append(tagShortString);
        out.append(char(utf8.size()));
    } else {
        out.append(ascii ? tagLongString : tagUtf8String);
        putUnsigned(out, uint32_t(utf8.size()), 4);
    }
    out.append(utf8);
}

} // namespace CacheStream

namespace {

XXH3_state_t* freshHash()
{
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    return state;
}

} // namespace

CacheStreamReader::CacheStreamReader(const QByteArray& data)
    : m_buffer(data), m_end(data.size()), m_total(data.size()), m_hash(freshHash())
{}

// The buffer starts empty, so the first read goes through need(), which fills it from the device.
CacheStreamReader::CacheStreamReader(QIODevice* device) : m_device(device), m_total(device->size()), m_hash(freshHash())
{}

CacheStreamReader::~CacheStreamReader() = default;

std::optional<char> CacheStreamReader::peek()
{
    if (!need(1))
        return std::nullopt;
    return m_buffer.constData()[m_pos];
}

std::optional<char> CacheStreamReader::byte()
{
    if (!need(1))
        return std::nullopt;
    return m_buffer.constData()[m_pos++];
}

std::optional<uint64_t> CacheStreamReader::unsignedLE(int bytes)
{
    if (!need(bytes))
        return std::nullopt;
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint64_t(uchar(m_buffer.constData()[m_pos + i])) << (8 * i);
    m_pos += bytes;
    return value;
}

std::optional<int32_t> CacheStreamReader::integer()
{
    const std::optional<char> tag = byte();
    // A missing byte or an unknown tag matches none of these and gives nullopt, with the tag byte
    // already consumed.
    if (tag == CacheStream::tagInt8) {
        const auto v = unsignedLE(1);
        // The narrow cast sign-extends: a stored 0xFF reads back as -1.
        return v ? std::optional<int32_t>(int8_t(*v)) : std::nullopt;
    }
    if (tag == CacheStream::tagInt16) {
        const auto v = unsignedLE(2);
        return v ? std::optional<int32_t>(int16_t(*v)) : std::nullopt;
    }
    if (tag == CacheStream::tagInt32) {
        const auto v = unsignedLE(4);
        return v ? std::optional<int32_t>(int32_t(*v)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QByteArrayView> CacheStreamReader::bytes(qsizetype n)
{
    if (!need(n))
        return std::nullopt;
    // The view aims into m_buffer, which a later need() may move or resize.
    const QByteArrayView view(m_buffer.constData() + m_pos, n);
    m_pos += n;
    return view;
}

std::optional<QByteArrayView> CacheStreamReader::string()
{
    const std::optional<char> tag = byte();
    std::optional<uint64_t> length;
    if (tag == CacheStream::tagShortString)
        length = unsignedLE(1);
    else if (tag == CacheStream::tagLongString || tag == CacheStream::tagUtf8String)
        length = unsignedLE(4);
    // Rejecting lengths above one piece keeps a damaged length field from making need() grow the
    // buffer without bound.
    if (!length || *length > CacheStream::pieceBytes)
        return std::nullopt;
    return bytes(qsizetype(*length));
}

bool CacheStreamReader::skip(qint64 n)
{
    while (n > 0) {
        // Stepping a piece at a time keeps the buffer at one piece; skipped bytes are still hashed
        // when need() refills.
        const qsizetype piece = qsizetype(std::min<qint64>(n, qint64(CacheStream::pieceBytes)));
        if (!need(piece))
            return false;
        m_pos += piece;
        n -= piece;
    }
    return true;
}

uint64_t CacheStreamReader::checksum()
{
    // The digest leaves the state as it is, so reading can go on afterwards.
    hashRead();
    return XXH3_64bits_digest(m_hash.get());
}

void CacheStreamReader::hashRead()
{
    // Only bytes before m_pos count as read; bytes that were only peeked are hashed later.
    XXH3_64bits_update(m_hash.get(), m_buffer.constData() + m_hashed, size_t(m_pos - m_hashed));
    m_hashed = m_pos;
}

bool CacheStreamReader::need(qsizetype n)
{
    if (m_end - m_pos >= n)
        return true;
    // In memory, m_end is already the data's size, so a shortfall means the data has ended.
    if (!m_device)
        return false;
    // The consumed bytes are about to be overwritten by the move, so they are hashed first.
    hashRead();
    const qsizetype kept = m_end - m_pos;
    const qsizetype size = std::max<qsizetype>(qsizetype(CacheStream::pieceBytes), n);
    if (m_buffer.size() < size)
        m_buffer.resize(size);
    char* data = m_buffer.data();
    std::memmove(data, data + m_pos, size_t(kept));
    // Advancing m_offset by the bytes dropped keeps left() correct after the shift.
    m_offset += m_pos;
    m_pos = 0;
    m_hashed = 0;
    m_end = kept;
    // Reads fill the free room until n bytes are held. A read of zero or less (end or error) fails
    // the request.
    while (m_end < n) {
        const qint64 got = m_device->read(data + m_end, m_buffer.size() - m_end);
        if (got <= 0)
            return false;
        m_end += got;
    }
    return true;
}
