// PNG kinds beyond the game's own 8-bit RGBA pictures: palettes, grey,
// 16 bits, transparency chunks and Adam7 interlacing, each decoded to the
// pixels the PNG rules give (16-bit samples keep their high byte, as libpng
// gave them to SDL_image), and damaged chunks refused as libpng refused them.
#include "fixtures.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/png_file.h"

namespace {

constexpr int WIDTH = 5;  // odd sides leave some Adam7 passes empty
constexpr int HEIGHT = 3;

enum Colour { GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGBA = 6 };

int Channels(Colour colour) { return colour == RGB ? 3 : colour == GREY_ALPHA ? 2 : colour == RGBA ? 4 : 1; }

struct Kind {
    const char* name;
    Colour colour;
    int depth;
    bool adam7;
    bool transparencyChunk;  // tRNS: palette alphas, or the grey or RGB value that is transparent
};

// name, colour type, bit depth, Adam7, tRNS
const Kind KINDS[] = {
    {"palette, 4 bits", PALETTE, 4, false, false},
    {"palette, 8 bits, alphas", PALETTE, 8, false, true},
    {"palette, 8 bits, alphas, Adam7", PALETTE, 8, true, true},
    {"grey, 1 bit", GREY, 1, false, false},
    {"grey, 2 bits", GREY, 2, false, false},
    {"grey, 4 bits", GREY, 4, false, false},
    {"grey, 8 bits, transparent value", GREY, 8, false, true},
    {"grey, 16 bits", GREY, 16, false, false},
    {"grey, 16 bits, Adam7", GREY, 16, true, false},
    {"grey and alpha, 8 bits", GREY_ALPHA, 8, false, false},
    {"grey and alpha, 16 bits", GREY_ALPHA, 16, false, false},
    {"RGB, 8 bits, transparent value", RGB, 8, false, true},
    {"RGB, 16 bits", RGB, 16, false, false},
    {"RGB, 16 bits, transparent value", RGB, 16, false, true},
    {"RGBA, 8 bits, Adam7", RGBA, 8, true, false},
    {"RGBA, 16 bits", RGBA, 16, false, false},
};

constexpr int PALETTE_ENTRIES = 16;

// A picture as PNG samples: Channels() values per pixel, each below 2^depth.
struct Samples {
    const Kind& kind;
    std::vector<uint32_t> values;
    uint32_t At(int pixel, int channel) const { return values[size_t(pixel) * Channels(kind.colour) + channel]; }
};

Samples MakeSamples(const Kind& kind) {
    Samples samples{kind, {}};
    uint32_t x = 2463534242u;
    const uint32_t limit = kind.colour == PALETTE ? PALETTE_ENTRIES : 1u << kind.depth;
    for (int i = 0; i < WIDTH * HEIGHT * Channels(kind.colour); ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        samples.values.push_back(x % limit);
    }
    // Pixel 0 shows the transparent value of grey and RGB pictures.
    if (kind.transparencyChunk && kind.colour != PALETTE)
        for (int c = 0; c < Channels(kind.colour); ++c)
            samples.values[size_t(c)] = samples.values[size_t(7 * Channels(kind.colour) + c)];
    return samples;
}

uint8_t PaletteRed(uint32_t i) { return uint8_t(i * 16); }
uint8_t PaletteGreen(uint32_t i) { return uint8_t(255 - i * 9); }
uint8_t PaletteBlue(uint32_t i) { return uint8_t(i * 5 + 3); }
uint8_t PaletteAlpha(uint32_t i) { return uint8_t(i * 17); }
constexpr uint32_t KEYED_PIXEL = 7;  // its value is the transparent one

// What a decoder must give: 8 bits per channel, RGBA.
std::vector<uint8_t> Expected(const Samples& samples) {
    const Kind& kind = samples.kind;
    auto eight = [&](uint32_t v) {
        return kind.depth == 16 ? uint8_t(v >> 8) : uint8_t(v * 255 / ((1u << kind.depth) - 1));
    };
    std::vector<uint8_t> rgba;
    for (int p = 0; p < WIDTH * HEIGHT; ++p) {
        uint8_t r, g, b, a = 255;
        if (kind.colour == PALETTE) {
            uint32_t i = samples.At(p, 0);
            r = PaletteRed(i), g = PaletteGreen(i), b = PaletteBlue(i);
            if (kind.transparencyChunk) a = PaletteAlpha(i);
        } else if (kind.colour == GREY || kind.colour == GREY_ALPHA) {
            r = g = b = eight(samples.At(p, 0));
            if (kind.colour == GREY_ALPHA) a = eight(samples.At(p, 1));
        } else {
            r = eight(samples.At(p, 0)), g = eight(samples.At(p, 1)), b = eight(samples.At(p, 2));
            if (kind.colour == RGBA) a = eight(samples.At(p, 3));
        }
        bool keyed = kind.transparencyChunk && kind.colour != PALETTE;
        for (int c = 0; keyed && c < Channels(kind.colour); ++c) keyed = samples.At(p, c) == samples.At(KEYED_PIXEL, c);
        rgba.insert(rgba.end(), {r, g, b, keyed ? uint8_t(0) : a});
    }
    return rgba;
}

// The rows of the given pixel columns and rows, each after filter byte 0,
// samples packed most significant bit first.
std::string Scanlines(const Samples& samples, int x0, int dx, int y0, int dy) {
    const int depth = samples.kind.depth;
    std::string out;
    for (int y = y0; y < HEIGHT; y += dy) {
        if (x0 >= WIDTH) break;
        out.push_back(0);
        uint32_t bits = 0;
        int count = 0;
        for (int x = x0; x < WIDTH; x += dx)
            for (int c = 0; c < Channels(samples.kind.colour); ++c) {
                bits = bits << depth | samples.At(y * WIDTH + x, c);
                for (count += depth; count >= 8; count -= 8) out.push_back(char(bits >> (count - 8)));
            }
        if (count > 0) out.push_back(char(bits << (8 - count)));
    }
    return out;
}

std::string Word(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string Sample16(uint32_t v) { return {char(v >> 8), char(v)}; }

std::string PngOf(const Samples& samples) {
    const Kind& kind = samples.kind;
    std::string header = Word(WIDTH) + Word(HEIGHT);
    header += {char(kind.depth), char(kind.colour), 0, 0, char(kind.adam7 ? 1 : 0)};
    std::string png = PNG_SIGNATURE + PngChunk("IHDR", header);
    if (kind.colour == PALETTE) {
        std::string palette, alphas;
        for (uint32_t i = 0; i < PALETTE_ENTRIES; ++i) {
            palette += {char(PaletteRed(i)), char(PaletteGreen(i)), char(PaletteBlue(i))};
            alphas.push_back(char(PaletteAlpha(i)));
        }
        png += PngChunk("PLTE", palette);
        if (kind.transparencyChunk) png += PngChunk("tRNS", alphas);
    } else if (kind.transparencyChunk) {
        std::string key;
        for (int c = 0; c < Channels(kind.colour); ++c) key += Sample16(samples.At(KEYED_PIXEL, c));
        png += PngChunk("tRNS", key);
    }
    std::string raw;
    if (kind.adam7) {
        // x0, dx, y0, dy of the seven passes
        const int passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                  {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
        for (const auto& pass : passes) raw += Scanlines(samples, pass[0], pass[1], pass[2], pass[3]);
    } else {
        raw = Scanlines(samples, 0, 1, 0, 1);
    }
    return png + PngChunk("IDAT", Zlib(raw)) + PngChunk("IEND", "");
}

class PngKinds : public ::testing::Test {
protected:
    bool Decode(const std::string& bytes, RgbaPicture& picture) {
        const std::string path = scratch / "picture.png";
        WriteBytes(path, bytes);
        return ReadPngFile(path.c_str(), picture);
    }
    TempFolder scratch;
};

TEST_F(PngKinds, EveryKindDecodesToTheSamePixels) {
    for (const Kind& kind : KINDS) {
        Samples samples = MakeSamples(kind);
        RgbaPicture picture;
        ASSERT_TRUE(Decode(PngOf(samples), picture)) << kind.name;
        EXPECT_EQ(picture.width, WIDTH) << kind.name;
        EXPECT_EQ(picture.height, HEIGHT) << kind.name;
        EXPECT_EQ(picture.rgba, Expected(samples)) << kind.name;
    }
}

// A chunk's CRC spoilt: critical chunks refuse the file, an ancillary one is
// passed over, as libpng did.
TEST_F(PngKinds, ADamagedCriticalChunkRefusesTheFile) {
    const Kind& kind = KINDS[1];  // palette with tRNS: three critical chunks and one ancillary
    std::string good = PngOf(MakeSamples(kind));
    const std::string comment = PngChunk("tEXt", std::string("Comment\0made by a test", 22));
    good.insert(good.find("IDAT") - 4, comment);
    RgbaPicture picture;
    ASSERT_TRUE(Decode(good, picture));
    for (const char* type : {"IHDR", "PLTE", "IDAT", "IEND", "tEXt"}) {
        std::string bad = good;
        const size_t at = bad.find(type) - 4;
        uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length = length << 8 | uint8_t(bad[at + size_t(i)]);
        bad[at + 8 + length] ^= 0x01;  // the CRC's first byte
        bool critical = std::strcmp(type, "tEXt") != 0;
        EXPECT_EQ(Decode(bad, picture), !critical) << type;
    }
}

}  // namespace
