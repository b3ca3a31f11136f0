#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

#include <cstdint>
#include <memory>
#include <optional>
#include <xxhash.h>

// The tagged stream the checksum cache file is written in: integers and strings each behind a
// tag byte, little-endian, as older readers of the file expect them.
namespace CacheStream {

// The value tags, and the marks around the entry list.
inline constexpr char tagInt8 = 0x02;
inline constexpr char tagInt16 = 0x03;
inline constexpr char tagInt32 = 0x04;
inline constexpr char tagShortString = 0x06;
inline constexpr char tagLongString = 0x0C;
inline constexpr char tagUtf8String = 0x14;
inline constexpr char listStart = 0x01;
inline constexpr char listEnd = 0x00;
// How much a reader holds at a time, and the longest string it takes.
inline constexpr size_t pieceBytes = size_t(1) << 20;

void putUnsigned(QByteArray& out, uint64_t value, int bytes);
// The shortest of the three integer forms that holds value.
void putInt(QByteArray& out, int32_t value);
// A short string when it is ASCII of at most 255 bytes, else a long or UTF-8 one.
void putString(QByteArray& out, QByteArrayView utf8);

} // namespace CacheStream

// Reads the stream from memory, or from a file a piece at a time so that loading a large
// cache never holds the whole file beside the entries made from it. Every byte read goes into
// the checksum the file ends with.
class CacheStreamReader
{
public:
    explicit CacheStreamReader(const QByteArray& data);
    explicit CacheStreamReader(QIODevice* device);
    ~CacheStreamReader();

    std::optional<char> peek();
    std::optional<char> byte();
    std::optional<uint64_t> unsignedLE(int bytes);
    // A tagged integer of any of the three widths.
    std::optional<int32_t> integer();
    // The next n bytes, valid until the next read.
    std::optional<QByteArrayView> bytes(qsizetype n);
    // A tagged string's bytes, valid until the next read.
    std::optional<QByteArrayView> string();
    bool atEnd() { return !need(1); }
    // How many bytes are left to read.
    qint64 left() const { return m_total - (m_offset + m_pos); }
    // Passes over n bytes.
    bool skip(qint64 n);
    // The XXH3-64 of every byte read so far.
    uint64_t checksum();

private:
    void hashRead();
    // Makes n bytes readable at the position; false when the input ends first.
    bool need(qsizetype n);

    struct FreeHash
    {
        void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
    };

    QIODevice* m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qsizetype m_hashed = 0; // the bytes before it are in the checksum
    qint64 m_offset = 0;    // of the buffer's start in the input
    qint64 m_total = 0;
    std::unique_ptr<XXH3_state_t, FreeHash> m_hash;
};
