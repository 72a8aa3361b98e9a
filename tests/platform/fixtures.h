#pragma once
// Helpers shared by the platform tests: a headless kit per test, a scratch
// folder, and a PNG writer so pictures with exact pixels can be made on the spot.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

// The pieces of a PNG file, for pictures of any kind: the signature, a chunk
// with its length and CRC, and a zlib stream of stored blocks for IDAT.
inline const std::string PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
std::string PngChunk(const std::string& type, const std::string& data);
std::string Zlib(const std::string& raw);
// Writes an 8-bit RGBA PNG; pixels are 0xAARRGGBB, row by row.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint32_t>& pixels);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

// Each test runs on a freshly started headless kit.
class HeadlessKit : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    uint32_t Pixel(int x, int y) const;
    // The framebuffer as a copy, to build the expected picture from.
    std::vector<uint32_t> Screen() const;
    // Fails with the first differing pixel.
    void ExpectScreen(const std::vector<uint32_t>& expected) const;
    // Loads a picture made of `pixels` (0xAARRGGBB).
    int LoadPicture(int width, int height, const std::vector<uint32_t>& pixels);

    TempFolder scratch;
    int pictures = 0;
};
