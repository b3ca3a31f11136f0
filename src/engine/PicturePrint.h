#pragma once

#include <cstdint>

// How a picture looks, for likeness: a 64-bit hash of the low frequencies of its grey image
// (a DCT hash), how much those frequencies vary (the root mean square of their amplitudes, in
// hundredths of a grey level: a picture of one colour has next to none, and its hash is noise),
// and its size in pixels as shown, after its EXIF orientation.
struct PicturePrint
{
    uint64_t hash = 0;
    int detail = 0;
    int width = 0;
    int height = 0;
    int64_t pixels() const { return int64_t(width) * height; }
    bool operator==(const PicturePrint&) const = default;
};
