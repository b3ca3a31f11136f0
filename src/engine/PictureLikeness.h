#pragma once

#include "common/Result.h"
#include "engine/PicturePrint.h"

#include <QString>

#include <cstdint>
#include <vector>

class QImage;
class QIODevice;

// How alike two pictures look, whatever their size, compression or format: their prints'
// hashes compared bit by bit.
namespace PictureLikeness {

constexpr int hashBits = 64;
// The named steps of similarity, in percent: very similar, similar (the default), somewhat.
constexpr int verySimilar = 95;
constexpr int similar = 90;
constexpr int somewhatSimilar = 80;
constexpr int leastSimilarity = 50;

// The hash of a decoded picture of any size, and its detail when asked; transparent parts count
// as white.
uint64_t hashOf(const QImage& image, int* detail = nullptr);
// Below this detail (a quarter of a grey level) a picture shows too little to be compared by its
// look: one colour, or a transparent picture of white lines on white. It is compared by content
// alone. Dark or misty photographs keep a few tenths of a grey level and more.
constexpr int leastDetail = 25;
inline bool showsDetail(const PicturePrint& print)
{
    return print.detail >= leastDetail;
}

// Decodes the picture, at a reduced size where its format can (JPEG at 1/2, 1/4 or 1/8), its
// EXIF orientation applied, and hashes it. The error names why it could not be decoded.
Result<PicturePrint> printOf(QIODevice& device);
Result<PicturePrint> printOfFile(const QString& path);

inline int distance(uint64_t a, uint64_t b)
{
    return __builtin_popcountll(a ^ b);
}
// 100 for the same hash, 0 for every bit different.
inline int similarityPercent(int distance)
{
    return (100 * (hashBits - distance) + hashBits / 2) / hashBits;
}
// The largest distance a similarity of at least percent allows.
inline int allowedDistance(int percent)
{
    return (hashBits * (100 - percent)) / 100;
}

// Whether the name's suffix is one of a picture format this machine's image readers decode.
bool isPictureName(const QString& name);

// Sets of pictures by likeness. Each set's reference is its largest picture (pixels, then
// bytes); every member is within maxDistance of the reference itself, so likeness never chains
// (A like B and B like C does not put A with C). A picture joins one set at most. Pictures are
// found through a tree over the Hamming distance, never by comparing all pairs.
struct Picture
{
    PicturePrint print;
    int64_t bytes = 0;
};
struct LikeSet
{
    size_t reference = 0;        // an index into the pictures
    std::vector<size_t> members; // the others, nearest first
};
std::vector<LikeSet> likeSets(const std::vector<Picture>& pictures, int maxDistance);

} // namespace PictureLikeness
