#include "engine/CrcCache.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The stream's tags.
constexpr char tagInt8 = 0x02;
constexpr char tagInt16 = 0x03;
constexpr char tagInt32 = 0x04;
constexpr char tagShortString = 0x06;
constexpr char tagLongString = 0x0C;
constexpr char tagUtf8String = 0x14;
constexpr char listStart = 0x01;
constexpr char listEnd = 0x00;
constexpr int bucketCount = 10240;

void putLE(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void putInt(QByteArray& out, int32_t value)
{
    if (value >= -128 && value <= 127) {
        out.append(tagInt8);
        putLE(out, uint32_t(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        out.append(tagInt16);
        putLE(out, uint32_t(value), 2);
    } else {
        out.append(tagInt32);
        putLE(out, uint32_t(value), 4);
    }
}

void putString(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (char c : utf8) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii && utf8.size() <= 255) {
        out.append(tagShortString);
        out.append(char(utf8.size()));
    } else {
        out.append(ascii ? tagLongString : tagUtf8String);
        putLE(out, uint32_t(utf8.size()), 4);
    }
    out.append(utf8);
}

class Reader
{
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}

    bool atEnd() const { return m_pos >= m_data.size(); }
    std::optional<char> peek() const { return atEnd() ? std::nullopt : std::optional<char>(m_data[m_pos]); }
    std::optional<char> byte()
    {
        if (atEnd())
            return std::nullopt;
        return m_data[m_pos++];
    }
    std::optional<uint32_t> unsignedLE(int bytes)
    {
        if (m_pos + bytes > m_data.size())
            return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint32_t(uchar(m_data[m_pos + i])) << (8 * i);
        m_pos += bytes;
        return value;
    }
    std::optional<int32_t> integer()
    {
        const std::optional<char> tag = byte();
        if (tag == tagInt8) {
            const auto v = unsignedLE(1);
            return v ? std::optional<int32_t>(int8_t(*v)) : std::nullopt;
        }
        if (tag == tagInt16) {
            const auto v = unsignedLE(2);
            return v ? std::optional<int32_t>(int16_t(*v)) : std::nullopt;
        }
        if (tag == tagInt32) {
            const auto v = unsignedLE(4);
            return v ? std::optional<int32_t>(int32_t(*v)) : std::nullopt;
        }
        return std::nullopt;
    }
    std::optional<QString> string()
    {
        const std::optional<char> tag = byte();
        std::optional<uint32_t> length;
        if (tag == tagShortString)
            length = unsignedLE(1);
        else if (tag == tagLongString || tag == tagUtf8String)
            length = unsignedLE(4);
        if (!length || m_pos + qsizetype(*length) > m_data.size())
            return std::nullopt;
        const QByteArray bytes = m_data.mid(m_pos, qsizetype(*length));
        m_pos += qsizetype(*length);
        return QString::fromUtf8(bytes);
    }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

} // namespace

std::optional<uint32_t> CrcCacheDict::lookup(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_index.constFind(key);
    if (it == m_index.cend())
        return std::nullopt;
    return m_entries[*it].second;
}

void CrcCacheDict::store(const QString& key, uint32_t crc)
{
    QMutexLocker lock(&m_mutex);
    if (m_index.contains(key))
        return;
    m_index.insert(key, m_entries.size());
    m_entries.emplace_back(key, crc);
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
    return qsizetype(m_entries.size());
}

void CrcCacheDict::clear()
{
    QMutexLocker lock(&m_mutex);
    m_changed = m_changed || !m_entries.empty();
    m_entries.clear();
    m_index.clear();
}

void CrcCacheDict::remove(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return;
    const size_t at = *it;
    m_index.erase(it);
    // Keep the vector dense: the last entry takes the removed one's place.
    if (at + 1 != m_entries.size()) {
        m_entries[at] = std::move(m_entries.back());
        m_index[m_entries[at].first] = at;
    }
    m_entries.pop_back();
    m_changed = true;
}

QByteArray CrcCacheDict::toStream() const
{
    QMutexLocker lock(&m_mutex);
    QByteArray out;
    size_t bytes = 64;
    for (const auto& [key, crc] : m_entries)
        bytes += size_t(key.size()) * 3 + 10;
    out.reserve(qsizetype(bytes));
    putString(out, u"TStDictionary"_s);
    putString(out, u"TStDictNode"_s);
    putInt(out, bucketCount);
    out.append(listStart);
    for (const auto& [key, crc] : m_entries) {
        putString(out, key);
        putInt(out, int32_t(crc));
    }
    out.append(listEnd);
    return out;
}

Result<void> CrcCacheDict::fromStream(const QByteArray& stream)
{
    Reader reader(stream);
    if (reader.string() != u"TStDictionary"_s || reader.string() != u"TStDictNode"_s)
        return Result<void>::failure(u"不是 CRC 缓存文件"_s);
    if (!reader.integer() || reader.byte() != listStart)
        return Result<void>::failure(u"CRC 缓存文件已损坏"_s);
    Result<void> outcome;
    std::vector<std::pair<QString, uint32_t>> read;
    for (;;) {
        const std::optional<char> next = reader.peek();
        if (next == listEnd)
            break;
        const std::optional<QString> key = reader.string();
        const std::optional<int32_t> value = key ? reader.integer() : std::nullopt;
        if (!key || !value) {
            outcome = Result<void>::failure(u"CRC 缓存文件已损坏"_s);
            break;
        }
        read.emplace_back(*key, uint32_t(*value));
    }
    QMutexLocker lock(&m_mutex);
    m_entries.reserve(m_entries.size() + read.size());
    m_index.reserve(qsizetype(m_entries.size() + read.size()));
    for (auto& [key, crc] : read) {
        if (m_index.contains(key))
            continue;
        m_index.insert(key, m_entries.size());
        m_entries.emplace_back(std::move(key), crc);
    }
    return outcome;
}

Result<void> CrcCacheDict::save(const QString& path) const
{
    // A file that is there and is not a cache is someone's data: it is never replaced.
    QFile existing(path);
    if (existing.exists() && existing.size() > 0) {
        if (!existing.open(QIODevice::ReadOnly))
            return Result<void>::failure(existing.errorString());
        Reader header(existing.read(64));
        if (header.string() != u"TStDictionary"_s || header.string() != u"TStDictNode"_s)
            return Result<void>::failure(u"不是 CRC 缓存文件，没有覆盖它"_s);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result<void>::failure(file.errorString());
    // A short write (a full disk) must never be committed over the good file.
    const QByteArray stream = toStream();
    if (file.write(stream) != stream.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Result<void>::failure(error);
    }
    if (!file.commit())
        return Result<void>::failure(file.errorString());
    QMutexLocker lock(&m_mutex);
    m_changed = false;
    return {};
}

Result<void> CrcCacheDict::load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return Result<void>::failure(file.errorString());
    const Result<void> read = fromStream(file.readAll());
    QMutexLocker lock(&m_mutex);
    m_changed = false;
    return read;
}
