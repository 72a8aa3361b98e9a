// PNG decoding with stb_image, after checks of our own: a file that is no
// PNG, claims an absurd size, is cut short or has a damaged critical chunk is
// refused before the decoder sees it.
#include "platform/png_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

#include <cstring>
#include <optional>

#include "platform/core.h"
#include "platform/regular_file.h"

namespace {

// The largest picture loaded. The game's own are at most 800x450, the
// screen is 800x600, and a picture's kept pixels take 5 bytes each: a
// 56 KB file may claim 4096x4096, 85 MB once decoded, in each of the 85
// slots. A side may reach past the screen, the whole no more than it.
constexpr uint32_t MAX_IMAGE_SIDE = 1024;
constexpr uint64_t MAX_IMAGE_PIXELS = uint64_t(FB_WIDTH) * FB_HEIGHT;
// The file is read whole before decoding: more than the largest picture
// allowed, stored without compression at 16 bits a channel (3.9 MB), is
// padding, and is refused before it is read.
constexpr uint64_t MAX_PNG_FILE_BYTES = 8 << 20;
constexpr size_t SIGNATURE_BYTES = 8;
constexpr size_t HEADER_BYTES = 24;       // the signature and the IHDR chunk up to its width and height
constexpr size_t CHUNK_FRAME_BYTES = 12;  // length, type and CRC around a chunk's data

uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// CRC-32 as PNG uses it (ISO 3309), over the chunk type and data.
uint32_t Crc32(const uint8_t* bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Reads the PNG signature and header, so that a file that is no PNG or
// claims an absurd size is refused before anything is decoded.
bool PngHeaderAcceptable(const std::vector<uint8_t>& file) {
    static const uint8_t signature[SIGNATURE_BYTES] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < HEADER_BYTES) return false;
    const uint8_t* header = file.data();
    if (std::memcmp(header, signature, SIGNATURE_BYTES) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
    uint32_t width = BigEndian(header + 16), height = BigEndian(header + 20);
    return width >= 1 && height >= 1 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           uint64_t(width) * height <= MAX_IMAGE_PIXELS;
}

// Every chunk, up to and including IEND, must lie inside the file: a file cut
// short is refused whole rather than decoded in part.
bool ChunksInsideFile(const std::vector<uint8_t>& file) {
    const uint64_t size = file.size();
    uint64_t at = SIGNATURE_BYTES;
    while (at + CHUNK_FRAME_BYTES <= size) {
        const uint32_t length = BigEndian(file.data() + at);
        const uint64_t next = at + CHUNK_FRAME_BYTES + length;
        if (next > size) return false;
        if (std::memcmp(file.data() + at + 4, "IEND", 4) == 0) return true;
        at = next;
    }
    return false;
}

// A critical chunk (its type starts with a capital) whose CRC does not match
// its bytes refuses the file, as libpng did: stb_image never checks CRCs.
// Ancillary chunks are left to the decoder. Call after ChunksInsideFile.
bool CriticalChunksIntact(const std::vector<uint8_t>& file) {
    constexpr uint8_t ANCILLARY_BIT = 0x20;
    size_t at = SIGNATURE_BYTES;
    for (;;) {
        const uint8_t* chunk = file.data() + at;
        const uint32_t length = BigEndian(chunk);
        const uint8_t* type = chunk + 4;
        if ((type[0] & ANCILLARY_BIT) == 0 && Crc32(type, 4 + size_t(length)) != BigEndian(type + 4 + length))
            return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += CHUNK_FRAME_BYTES + length;
    }
}

}  // namespace

bool ReadPngFile(const char* path, RgbaPicture& picture) {
    picture = RgbaPicture{};
    if (!path) return false;
    const std::optional<std::vector<uint8_t>> read = ReadRegularFile(path, MAX_PNG_FILE_BYTES);
    if (!read) return false;
    const std::vector<uint8_t>& file = *read;
    if (!PngHeaderAcceptable(file) || !ChunksInsideFile(file) || !CriticalChunksIntact(file)) return false;

    constexpr int RGBA_CHANNELS = 4;
    int width = 0, height = 0, channelsInFile = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(file.data(), int(file.size()), &width, &height, &channelsInFile, RGBA_CHANNELS);
    if (!pixels) return false;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + size_t(width) * size_t(height) * RGBA_CHANNELS);
    stbi_image_free(pixels);
    return true;
}
