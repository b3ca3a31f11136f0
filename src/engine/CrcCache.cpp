#include "engine/CrcCache.h"

#include "common/Text.h"
#include "engine/CacheStream.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <future>
#include <xxhash.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int bucketCount = 10240;
constexpr QByteArrayView dictionaryName = "TStDictionary";
constexpr QByteArrayView nodeName = "TStDictNode";

// After the list end: the facts section, a string value naming it and an integer value for its
// version, then one record per entry in list order, each a run of fields (a tag byte, a length
// byte, that many bytes) closed by a zero tag. Fields of tags a reader does not know are
// skipped; a version it does not know leaves the section unread. The file ends with the XXH3-64
// of every byte before it, eight bytes little-endian.
constexpr QByteArrayView factsName = "GemelloscanFacts";
constexpr int factsVersion = 1;
constexpr char fieldEnd = 0x00;
constexpr char fieldContentHash = 0x01; // XXH3-128: low half, then high half, little-endian
constexpr char fieldPicture = 0x02;     // the likeness hash (8 bytes), width and height (4 each), detail (2)
constexpr int pictureFieldBytes = 18;
constexpr qsizetype checksumBytes = 8;

// An entry in a block: the length of the key's rest (the top bit set once the entry is removed,
// the next once it holds a hash), the CRC, the folder's number, the hash, the number of its
// picture's print plus one (0: none; few entries are pictures, so prints are kept apart), then
// the rest's bytes.
// A slot holds the top 24 bits of the key's hash above the entry's place plus one; the place is
// the block's number above the offset in it.
constexpr int blockShift = 20;
constexpr size_t blockBytes = size_t(1) << blockShift;
constexpr size_t maxBlocks = (size_t(1) << 20) - 1;
constexpr size_t entryHeader = 32;
constexpr size_t pictureAt = 28;
constexpr uint32_t removedBit = 0x80000000u;
constexpr uint32_t hashBit = 0x40000000u;
constexpr uint32_t lengthMask = hashBit - 1;
constexpr uint64_t tagMask = ~((uint64_t(1) << 40) - 1);
constexpr uint64_t placeMask = (uint64_t(1) << 40) - 1;

uint64_t hashOf(uint32_t folder, const char* rest, size_t length)
{
    return XXH3_64bits_withSeed(rest, length, folder);
}

struct Entry
{
    uint32_t length; // of the rest, with the removed and hash bits
    uint32_t crc;
    uint32_t folder;
    const char* rest;
    size_t restLength() const { return length & lengthMask; }
};

Entry entryAt(const char* at)
{
    Entry entry{};
    std::memcpy(&entry.length, at, 4);
    std::memcpy(&entry.crc, at + 4, 4);
    std::memcpy(&entry.folder, at + 8, 4);
    entry.rest = at + entryHeader;
    return entry;
}

std::optional<ContentHash> hashAt(const char* at)
{
    uint32_t length = 0;
    std::memcpy(&length, at, 4);
    if (!(length & hashBit))
        return std::nullopt;
    ContentHash hash;
    std::memcpy(&hash.low, at + 12, 8);
    std::memcpy(&hash.high, at + 20, 8);
    return hash;
}

// Writes the CRC and, when known, the hash into the entry at.
void setChecksumAt(char* at, const StoredChecksum& checksum)
{
    uint32_t length = 0;
    std::memcpy(&length, at, 4);
    length = checksum.hash ? length | hashBit : length & ~hashBit;
    const ContentHash hash = checksum.hash.value_or(ContentHash());
    std::memcpy(at, &length, 4);
    std::memcpy(at + 4, &checksum.crc, 4);
    std::memcpy(at + 12, &hash.low, 8);
    std::memcpy(at + 20, &hash.high, 8);
}

uint32_t pictureNumberAt(const char* at)
{
    uint32_t number = 0;
    std::memcpy(&number, at + pictureAt, 4);
    return number;
}

void setPictureNumberAt(char* at, uint32_t number)
{
    std::memcpy(at + pictureAt, &number, 4);
}

} // namespace

struct CrcCacheDict::Block
{
    std::unique_ptr<char[]> bytes;
    size_t used = 0;
};

namespace {
const char* const damagedText = QT_TRANSLATE_NOOP("Text", "CRC 缓存文件已损坏，已将其丢弃");
} // namespace

const QString CrcCacheDict::cacheFileDamaged = QString::fromUtf8(damagedText);

QString CrcCacheDict::shownError(const QString& error)
{
    return error == cacheFileDamaged ? Text::tr(damagedText) : error;
}

CrcCacheDict::CrcCacheDict() = default;
CrcCacheDict::~CrcCacheDict()
{
    finishLoading();
}

template <typename Visit> void CrcCacheDict::forEach(Visit visit) const
{
    for (const Block& block : m_blocks) {
        for (size_t at = 0; at < block.used;) {
            const char* bytes = block.bytes.get() + at;
            const Entry entry = entryAt(bytes);
            if (!(entry.length & removedBit))
                visit(entry, bytes);
            at += entryHeader + entry.restLength();
        }
    }
}

char* CrcCacheDict::entryOfSlot(uint64_t slot) const
{
    const uint64_t place = (slot & placeMask) - 1;
    return m_blocks[place >> blockShift].bytes.get() + (place & (blockBytes - 1));
}

uint64_t CrcCacheDict::hashOfSlot(uint64_t slot) const
{
    const Entry entry = entryAt(entryOfSlot(slot));
    return hashOf(entry.folder, entry.rest, entry.restLength());
}

StoredChecksum CrcCacheDict::checksumAt(const char* entry) const
{
    const uint32_t picture = pictureNumberAt(entry);
    return StoredChecksum{entryAt(entry).crc, hashAt(entry),
                          picture ? std::optional(m_pictures[picture - 1]) : std::nullopt};
}

void CrcCacheDict::setChecksum(char* entry, const StoredChecksum& checksum)
{
    setChecksumAt(entry, checksum);
    const uint32_t picture = pictureNumberAt(entry);
    if (!checksum.picture) {
        setPictureNumberAt(entry, 0); // its print stays unused until the next compaction
    } else if (picture) {
        m_pictures[picture - 1] = *checksum.picture;
    } else {
        m_pictures.push_back(*checksum.picture);
        setPictureNumberAt(entry, uint32_t(m_pictures.size()));
    }
}

std::optional<CrcCacheDict::Key> CrcCacheDict::split(QByteArrayView key, bool create)
{
    const qsizetype slash = key.lastIndexOf('/');
    const QByteArrayView folder = key.first(slash + 1);
    if (m_folders.empty() || QByteArrayView(m_folders[m_lastFolder]) != folder) {
        const auto known = m_folderIds.constFind(folder.toByteArray());
        if (known != m_folderIds.cend()) {
            m_lastFolder = *known;
        } else {
            if (!create)
                return std::nullopt;
            m_lastFolder = uint32_t(m_folders.size());
            m_folders.push_back(folder.toByteArray());
            m_folderIds.insert(m_folders.back(), m_lastFolder);
        }
    }
    const QByteArrayView rest = key.sliced(slash + 1);
    return Key{m_lastFolder, rest.data(), size_t(rest.size()), hashOf(m_lastFolder, rest.data(), size_t(rest.size()))};
}

size_t CrcCacheDict::slotOf(const Key& key) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = key.hash & mask;; i = (i + 1) & mask) {
        const uint64_t slot = m_slots[i];
        if (slot == 0)
            return i;
        if ((slot & tagMask) != (key.hash & tagMask))
            continue;
        const Entry entry = entryAt(entryOfSlot(slot));
        if (entry.restLength() == key.length && entry.folder == key.folder &&
            std::memcmp(entry.rest, key.rest, key.length) == 0)
            return i;
    }
}

void CrcCacheDict::reserve(size_t entries)
{
    size_t capacity = 1024;
    while (capacity * 3 < entries * 4)
        capacity *= 2;
    if (capacity <= m_slots.size())
        return;
    std::vector<uint64_t> old(capacity, 0);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (uint64_t slot : old) {
        if (slot == 0)
            continue;
        size_t i = hashOfSlot(slot) & mask;
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

bool CrcCacheDict::insert(QByteArrayView key, uint32_t crc)
{
    const std::optional<Key> split = this->split(key, true);
    return split && insert(*split, StoredChecksum{crc, std::nullopt});
}

bool CrcCacheDict::insert(const Key& key, const StoredChecksum& checksum)
{
    // No file name comes near a block; a key that long is not kept rather than split.
    const size_t length = key.length;
    if (length > blockBytes - entryHeader)
        return false;
    reserve(m_count + 1);
    const size_t at = slotOf(key);
    if (m_slots[at] != 0)
        return false;
    if (m_blocks.empty() || m_blocks.back().used + entryHeader + length > blockBytes) {
        if (m_blocks.size() >= maxBlocks)
            return false;
        m_blocks.push_back({std::make_unique_for_overwrite<char[]>(blockBytes), 0});
    }
    Block& block = m_blocks.back();
    const uint64_t place = (uint64_t(m_blocks.size() - 1) << blockShift) | block.used;
    char* entry = block.bytes.get() + block.used;
    const uint32_t length32 = uint32_t(length);
    std::memcpy(entry, &length32, 4);
    std::memcpy(entry + 8, &key.folder, 4);
    setPictureNumberAt(entry, 0);
    setChecksum(entry, checksum);
    std::memcpy(entry + entryHeader, key.rest, length);
    block.used += entryHeader + length;
    m_slots[at] = (key.hash & tagMask) | (place + 1);
    ++m_count;
    m_liveBytes += entryHeader + length;
    return true;
}

std::optional<uint32_t> CrcCacheDict::lookup(const QString& key)
{
    const std::optional<StoredChecksum> found = lookupChecksum(key);
    return found ? std::optional<uint32_t>(found->crc) : std::nullopt;
}

std::optional<StoredChecksum> CrcCacheDict::lookupChecksum(const QString& key)
{
    const QByteArray utf8 = key.toUtf8();
    QMutexLocker lock(&m_mutex);
    if (m_count == 0)
        return std::nullopt;
    const std::optional<Key> split = this->split(utf8, false);
    const uint64_t slot = split ? m_slots[slotOf(*split)] : 0;
    if (slot == 0)
        return std::nullopt;
    return checksumAt(entryOfSlot(slot));
}

void CrcCacheDict::store(const QString& key, uint32_t crc)
{
    const QByteArray utf8 = key.toUtf8();
    QMutexLocker lock(&m_mutex);
    if (insert(QByteArrayView(utf8), crc))
        m_changed = true;
}

void CrcCacheDict::storeChecksum(const QString& key, const StoredChecksum& checksum)
{
    const QByteArray utf8 = key.toUtf8();
    QMutexLocker lock(&m_mutex);
    const std::optional<Key> split = this->split(utf8, true);
    if (!split)
        return;
    reserve(m_count + 1);
    const uint64_t slot = m_slots[slotOf(*split)];
    if (slot == 0) {
        if (insert(*split, checksum))
            m_changed = true;
        return;
    }
    // The entry of a file read again because its hash was missing, or a CRC the read contradicts,
    // or of a picture whose print was not known. A print stays with the bytes it was taken of.
    char* entry = entryOfSlot(slot);
    if (!checksum.hash)
        return;
    const StoredChecksum old = checksumAt(entry);
    StoredChecksum merged = checksum;
    if (!merged.picture && old.crc == checksum.crc && old.hash == checksum.hash)
        merged.picture = old.picture;
    if (merged == old)
        return;
    setChecksum(entry, merged);
    m_changed = true;
}

bool CrcCacheDict::changed() const
{
    QMutexLocker lock(&m_mutex);
    return m_changed;
}

qsizetype CrcCacheDict::count() const
{
    QMutexLocker lock(&m_mutex);
    return qsizetype(m_count);
}

void CrcCacheDict::clear()
{
    QMutexLocker lock(&m_mutex);
    m_changed = m_changed || m_count != 0;
    reset();
}

void CrcCacheDict::reset()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_folders.clear();
    m_folderIds.clear();
    m_pictures.clear();
    m_pictures.shrink_to_fit();
    m_lastFolder = 0;
    m_count = 0;
    m_liveBytes = 0;
    m_deadBytes = 0;
}

void CrcCacheDict::eraseSlot(size_t i)
{
    // Linear probing keeps no gaps: the entries after the freed slot move back to where a
    // search from their own home slot still finds them.
    const size_t mask = m_slots.size() - 1;
    for (size_t j = (i + 1) & mask; m_slots[j] != 0; j = (j + 1) & mask) {
        const size_t home = hashOfSlot(m_slots[j]) & mask;
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!stays) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = 0;
}

void CrcCacheDict::remove(const QString& key)
{
    const QByteArray utf8 = key.toUtf8();
    QMutexLocker lock(&m_mutex);
    if (m_count == 0)
        return;
    const std::optional<Key> split = this->split(utf8, false);
    if (!split)
        return;
    const size_t i = slotOf(*split);
    if (m_slots[i] == 0)
        return;
    char* entry = entryOfSlot(m_slots[i]);
    const uint32_t length = entryAt(entry).length | removedBit;
    std::memcpy(entry, &length, 4);
    --m_count;
    m_liveBytes -= entryHeader + split->length;
    m_deadBytes += entryHeader + split->length;
    m_changed = true;
    eraseSlot(i);
    if (m_deadBytes > m_liveBytes && m_deadBytes > blockBytes)
        compact();
}

void CrcCacheDict::compact()
{
    std::vector<Block> old;
    old.swap(m_blocks);
    const std::vector<Block>& source = old;
    std::vector<PicturePrint> oldPictures;
    oldPictures.swap(m_pictures);
    m_slots.assign(m_slots.size(), 0);
    m_count = 0;
    m_liveBytes = 0;
    m_deadBytes = 0;
    for (const Block& block : source) {
        for (size_t at = 0; at < block.used;) {
            const char* bytes = block.bytes.get() + at;
            const Entry entry = entryAt(bytes);
            const size_t length = entry.restLength();
            if (!(entry.length & removedBit)) {
                const uint32_t picture = pictureNumberAt(bytes);
                insert(Key{entry.folder, entry.rest, length, hashOf(entry.folder, entry.rest, length)},
                       StoredChecksum{entry.crc, hashAt(bytes),
                                      picture ? std::optional(oldPictures[picture - 1]) : std::nullopt});
            }
            at += entryHeader + length;
        }
    }
}

bool CrcCacheDict::write(const std::function<bool(const char*, qsizetype)>& sink) const
{
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> checksum(XXH3_createState(), &XXH3_freeState);
    XXH3_64bits_reset(checksum.get());
    QByteArray out;
    out.reserve(qsizetype(blockBytes) + 64);
    bool ok = true;
    const auto flush = [&] {
        XXH3_64bits_update(checksum.get(), out.constData(), size_t(out.size()));
        ok = ok && sink(out.constData(), out.size());
        out.clear();
    };
    CacheStream::putString(out, dictionaryName);
    CacheStream::putString(out, nodeName);
    CacheStream::putInt(out, bucketCount);
    out.append(CacheStream::listStart);
    QByteArray key;
    forEach([&](const Entry& entry, const char*) {
        if (!ok)
            return;
        key = m_folders[entry.folder];
        key.append(entry.rest, qsizetype(entry.restLength()));
        CacheStream::putString(out, key);
        CacheStream::putInt(out, int32_t(entry.crc));
        if (out.size() >= qsizetype(blockBytes))
            flush();
    });
    out.append(CacheStream::listEnd);
    CacheStream::putString(out, factsName);
    CacheStream::putInt(out, factsVersion);
    forEach([&](const Entry&, const char* bytes) {
        if (!ok)
            return;
        if (const std::optional<ContentHash> hash = hashAt(bytes)) {
            out.append(fieldContentHash);
            out.append(char(16));
            CacheStream::putUnsigned(out, hash->low, 8);
            CacheStream::putUnsigned(out, hash->high, 8);
        }
        if (const uint32_t picture = pictureNumberAt(bytes)) {
            const PicturePrint& print = m_pictures[picture - 1];
            out.append(fieldPicture);
            out.append(char(pictureFieldBytes));
            CacheStream::putUnsigned(out, print.hash, 8);
            CacheStream::putUnsigned(out, uint32_t(print.width), 4);
            CacheStream::putUnsigned(out, uint32_t(print.height), 4);
            CacheStream::putUnsigned(out, uint16_t(std::clamp(print.detail, 0, 0xFFFF)), 2);
        }
        out.append(fieldEnd);
        if (out.size() >= qsizetype(blockBytes))
            flush();
    });
    flush();
    CacheStream::putUnsigned(out, XXH3_64bits_digest(checksum.get()), int(checksumBytes));
    return ok && sink(out.constData(), out.size());
}

QByteArray CrcCacheDict::toStream() const
{
    QMutexLocker lock(&m_mutex);
    QByteArray stream;
    stream.reserve(qsizetype(m_liveBytes + 64));
    write([&stream](const char* data, qsizetype size) {
        stream.append(data, size);
        return true;
    });
    return stream;
}

Result<void> CrcCacheDict::read(CacheStreamReader& reader)
{
    if (reader.string() != dictionaryName || reader.string() != nodeName)
        return Result<void>::failure(Text::tr("不是 CRC 缓存文件"));
    // Entries go straight into the blocks as they are read, and are taken back when the
    // stream turns out damaged: a damaged cache could hold any CRC for a file.
    const size_t markBlocks = m_blocks.size();
    const size_t markUsed = m_blocks.empty() ? 0 : m_blocks.back().used;
    const size_t markPictures = m_pictures.size();
    const auto damaged = [&] {
        dropFrom(markBlocks, markUsed);
        m_pictures.resize(markPictures);
        m_changed = true;
        return Result<void>::failure(cacheFileDamaged);
    };
    if (!reader.integer() || reader.byte() != CacheStream::listStart)
        return damaged();
    std::vector<uint32_t> skipped; // entries of the stream not added: their key was there
    uint32_t read = 0;
    QByteArray keyBytes;
    for (;;) {
        const std::optional<char> next = reader.peek();
        if (next == CacheStream::listEnd)
            break;
        const std::optional<QByteArrayView> key = reader.string();
        if (!key)
            return damaged();
        // The key's bytes live in the reader's buffer until the next read: copy them first.
        keyBytes.resize(key->size());
        std::memcpy(keyBytes.data(), key->data(), size_t(key->size()));
        const std::optional<int32_t> value = reader.integer();
        if (!value)
            return damaged();
        if (!insert(QByteArrayView(keyBytes), uint32_t(*value)))
            skipped.push_back(read);
        ++read;
    }
    reader.byte();
    // A stream that ends at its list end comes from a writer without the facts section: its
    // entries stand as they are, without hashes.
    if (reader.atEnd())
        return {};
    if (reader.string() != factsName)
        return damaged();
    const std::optional<int32_t> version = reader.integer();
    if (!version)
        return damaged();
    if (*version == factsVersion) {
        if (!readFacts(reader, read, markBlocks, markUsed, skipped))
            return damaged();
    } else if (reader.left() < checksumBytes || !reader.skip(reader.left() - checksumBytes)) {
        return damaged();
    }
    const uint64_t computed = reader.checksum();
    if (reader.unsignedLE(int(checksumBytes)) != computed || !reader.atEnd())
        return damaged();
    return {};
}

bool CrcCacheDict::readFacts(CacheStreamReader& reader, uint32_t records, size_t markBlocks, size_t markUsed,
                             const std::vector<uint32_t>& skipped)
{
    // The entries added follow the mark in the blocks, in the stream's order.
    size_t block = markBlocks == 0 ? 0 : markBlocks - 1;
    size_t at = markUsed;
    auto skip = skipped.cbegin();
    for (uint32_t record = 0; record < records; ++record) {
        char* entry = nullptr;
        if (skip != skipped.cend() && *skip == record) {
            ++skip;
        } else {
            while (block < m_blocks.size() && at >= m_blocks[block].used) {
                ++block;
                at = 0;
            }
            if (block >= m_blocks.size())
                return false;
            entry = m_blocks[block].bytes.get() + at;
            at += entryHeader + entryAt(entry).restLength();
        }
        std::optional<ContentHash> hash;
        std::optional<PicturePrint> picture;
        for (;;) {
            const std::optional<char> tag = reader.byte();
            if (!tag)
                return false;
            if (*tag == fieldEnd)
                break;
            const std::optional<uint64_t> length = reader.unsignedLE(1);
            const std::optional<QByteArrayView> field = length ? reader.bytes(qsizetype(*length)) : std::nullopt;
            if (!field)
                return false;
            if (*tag == fieldContentHash && field->size() == 16) {
                hash.emplace();
                std::memcpy(&hash->low, field->data(), 8);
                std::memcpy(&hash->high, field->data() + 8, 8);
            } else if (*tag == fieldPicture && field->size() == pictureFieldBytes) {
                picture.emplace();
                uint32_t width = 0;
                uint32_t height = 0;
                uint16_t detail = 0;
                std::memcpy(&picture->hash, field->data(), 8);
                std::memcpy(&width, field->data() + 8, 4);
                std::memcpy(&height, field->data() + 12, 4);
                std::memcpy(&detail, field->data() + 16, 2);
                picture->width = int(width);
                picture->height = int(height);
                picture->detail = detail;
            }
        }
        // A print is a fact of the bytes the hash names: without the hash it is not trusted.
        if (entry && hash)
            setChecksum(entry, StoredChecksum{entryAt(entry).crc, hash, picture});
    }
    return true;
}

void CrcCacheDict::dropFrom(size_t markBlocks, size_t markUsed)
{
    if (markBlocks == 0) {
        reset();
        return;
    }
    size_t block = markBlocks == 0 ? 0 : markBlocks - 1;
    size_t at = markUsed;
    for (; block < m_blocks.size(); ++block, at = 0) {
        for (; at < m_blocks[block].used;) {
            const Entry entry = entryAt(m_blocks[block].bytes.get() + at);
            const size_t length = entry.restLength();
            eraseSlot(slotOf(Key{entry.folder, entry.rest, length, hashOf(entry.folder, entry.rest, length)}));
            --m_count;
            m_liveBytes -= entryHeader + length;
            at += entryHeader + length;
        }
    }
    m_blocks.resize(markBlocks);
    if (!m_blocks.empty())
        m_blocks.back().used = markUsed;
}

Result<void> CrcCacheDict::fromStream(const QByteArray& stream)
{
    CacheStreamReader reader(stream);
    QMutexLocker lock(&m_mutex);
    return read(reader);
}

Result<void> CrcCacheDict::save(const QString& path) const
{
    // A file that is there and is not a cache is someone's data: it is never replaced.
    QFile existing(path);
    if (existing.exists() && existing.size() > 0) {
        if (!existing.open(QIODevice::ReadOnly))
            return Result<void>::failure(existing.errorString());
        const QByteArray start = existing.read(64);
        CacheStreamReader header(start);
        if (header.string() != dictionaryName || header.string() != nodeName)
            return Result<void>::failure(Text::tr("不是 CRC 缓存文件，没有覆盖它"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result<void>::failure(file.errorString());
    // A short write (a full disk) must never be committed over the good file.
    QMutexLocker lock(&m_mutex);
    const bool written = write([&file](const char* data, qsizetype size) { return file.write(data, size) == size; });
    if (!written) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Result<void>::failure(error);
    }
    if (!file.commit())
        return Result<void>::failure(file.errorString());
    m_changed = false;
    return {};
}

Result<void> CrcCacheDict::load(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    return loadHeld(path);
}

Result<void> CrcCacheDict::loadHeld(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return Result<void>::failure(file.errorString());
    // Nothing was ever written to it: an empty cache, which the next save fills.
    if (file.size() == 0)
        return {};
    // Entries in a file of whole paths rarely take under 128 bytes: room for them at once.
    reserve(m_count + size_t(file.size() / 128));
    CacheStreamReader reader(&file);
    const Result<void> read = this->read(reader);
    // A dropped file is replaced at the next save.
    m_changed = !read && read.error() == cacheFileDamaged;
    return read;
}
void CrcCacheDict::startLoading(const QString& path)
{
    finishLoading();
    // The loading thread holds the cache from before this returns until it is loaded.
    auto held = std::make_shared<std::promise<void>>();
    std::future<void> isHeld = held->get_future();
    m_loader = std::thread([this, path, held] {
        QMutexLocker lock(&m_mutex);
        held->set_value();
        m_loaded = loadHeld(path);
    });
    isHeld.wait();
}

Result<void> CrcCacheDict::finishLoading()
{
    if (m_loader.joinable())
        m_loader.join();
    return std::exchange(m_loaded, Result<void>());
}
