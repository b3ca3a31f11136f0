#pragma once

#include <cstdint>

// How a picture looks, for likeness: a 64-bit hash of the low frequencies of its grey image
// (a DCT hash), and its size in pixels as shown, after its EXIF orientation.
struct PicturePrint
{
    uint64_t hash = 0;
    int width = 0;
    int height = 0;
    int64_t pixels() const { return int64_t(width) * height; }
    bool operator==(const PicturePrint&) const = default;
};
