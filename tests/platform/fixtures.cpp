/*
 * Builds PNG files byte by byte, with CRC-32 chunks and a zlib stream of stored blocks, so tests
 * can hand KitLoadImage pictures of exact pixels without an image encoder. HeadlessKit starts the
 * headless kit before each test. After the test it turns recording off, drains the record and ends
 * the kit. In between, its helpers read the 800 by 600 framebuffer that KitFramebuffer exposes.
 * LoadPicture writes each picture to its own numbered file in the scratch folder and then loads
 * that file.
 */
#include "fixtures.h"

#include <fstream>
#include <sstream>

#include "platform/headless.h"
#include "platform/kit.h"

namespace {

// This is the reflected CRC-32 that PNG chunks carry: it starts with all ones, shifts out one bit
// at a time and complements the result. The term 0u - (crc & 1) is all ones when the low bit is
// set and zero otherwise, which selects the polynomial without a branch.
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// PNG stores lengths, sizes and CRCs most significant byte first.
void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(value >> shift));
}

}  // namespace

std::string PngChunk(const std::string& type, const std::string& data) {
    std::string out;
    PutBigEndian(out, uint32_t(data.size()));
    // The CRC covers the type and the data but not the length.
    std::string typed = type + data;
    out += typed;
    PutBigEndian(out, Crc32(typed));
    return out;
}

std::string Zlib(const std::string& raw) {
    // A zlib header with no preset dictionary; the two bytes, 0x7801, divide by 31 as the format
    // requires.
    std::string out = "\x78\x01";
    size_t at = 0;
    // A do-while loop, so empty input still emits one final, empty block; each block holds at most
    // 65535 bytes, so 70000 bytes become blocks of 65535 and 4465.
    do {
        size_t length = std::min<size_t>(raw.size() - at, 65535);
        bool last = at + length == raw.size();
        // In the block header byte, 1 marks the final block and the zero type bits mean stored.
        out.push_back(char(last ? 1 : 0));
        out.push_back(char(length & 0xFF));
        out.push_back(char(length >> 8));
        // NLEN, the ones' complement of LEN; both are little-endian.
        out.push_back(char(~length & 0xFF));
        out.push_back(char((~length >> 8) & 0xFF));
        out += raw.substr(at, length);
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, modulo 65521, written big-endian with b in the high
    // half; empty input gives 0x00000001.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, b << 16 | a);
    return out;
}

void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint32_t>& pixels) {
    std::string header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // Filter byte 0 at the start of each row means the row's bytes follow unchanged.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[size_t(y) * width + x];
            // Reorders 0xAARRGGBB into the R, G, B, A byte order of an RGBA PNG.
            raw += {char(p >> 16), char(p >> 8), char(p), char(p >> 24)};
        }
    }
    std::string png = PNG_SIGNATURE;
    png += PngChunk("IHDR", header) + PngChunk("IDAT", Zlib(raw)) + PngChunk("IEND", "");
    WriteBytes(path, png);
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void HeadlessKit::SetUp() {
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
}

void HeadlessKit::TearDown() {
    // Turning recording off and draining the record leaves no calls behind for the next test.
    KitRecordDrawCalls(false);
    KitTakeRecordedCalls();
    KitEnd();
}

// Row-major, with 800 pixels per row; x must be in 0..799 and y in 0..599.
uint32_t HeadlessKit::Pixel(int x, int y) const { return KitFramebuffer()[y * 800 + x]; }

std::vector<uint32_t> HeadlessKit::Screen() const { return {KitFramebuffer(), KitFramebuffer() + 800 * 600}; }

void HeadlessKit::ExpectScreen(const std::vector<uint32_t>& expected) const {
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (Pixel(x, y) != expected[size_t(y) * 800 + x]) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << Pixel(x, y) << ", expected "
                              << expected[size_t(y) * 800 + x];
                // Stops at the first mismatch, so a wrong screen gives one failure rather than up
                // to 480000.
                return;
            }
}

int HeadlessKit::LoadPicture(int width, int height, const std::vector<uint32_t>& pixels) {
    // The counter gives picture0.png, picture1.png and so on, so every load reads a file of its
    // own.
    std::string path = scratch / ("picture" + std::to_string(pictures++) + ".png");
    WritePng(path, width, height, pixels);
    return KitLoadImage(path.c_str(), 0);
}
