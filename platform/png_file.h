#pragma once
// PNG files decoded into straight 8-bit RGBA. Both builds, the desktop's and
// the browser's, decode with the same code (stb_image), so a picture has the
// same pixels wherever the game runs.
#include <cstdint>
#include <vector>

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // red, green, blue, alpha per pixel, row by row
};

// False when the file is missing, not a regular file, no acceptable PNG or
// does not decode; `picture` is then left empty.
bool ReadPngFile(const char* path, RgbaPicture& picture);
