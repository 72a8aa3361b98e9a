// Baked glyphs, what the browser build draws text with: the game's own fonts
// baked by drumash-glyphs' code and read back give every glyph exactly as
// the desktop's renderer draws it, and a damaged baked file is refused.
#include "fixtures.h"

#include "assets/fonts.h"
#include "platform/baked_glyphs.h"
#include "platform/system.h"
#include "tools/glyphs/bake.h"

namespace {

// Two glyphs match only when their placement, size, advance and every byte of the mask body agree.
void ExpectSameGlyph(const GlyphMask& a, const GlyphMask& b, const std::string& what) {
    EXPECT_EQ(a.left, b.left) << what;
    EXPECT_EQ(a.top, b.top) << what;
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
    EXPECT_EQ(a.advance, b.advance) << what;
    EXPECT_EQ(a.body, b.body) << what;
}

// Runs in the data folder, as every test does.
class GameFonts : public HeadlessKit {
protected:
    // Fonts are registered and loaded before each test and unregistered, in reverse order, before
    // the headless kit ends.
    void SetUp() override {
        HeadlessKit::SetUp();
        RegisterFontFile();
        LoadFonts();
    }
    void TearDown() override {
        UnregisterFontFile();
        HeadlessKit::TearDown();
    }
};

TEST_F(GameFonts, BakedAndReadBackEveryGlyphIsTheRenderers) {
    // Bakes whichever faces LoadFonts opened.
    std::vector<BakedFace> baked = BakeOpenedFaces();
    ASSERT_EQ(baked.size(), 4u) << "one face per font of the game";
    std::vector<BakedFace> read;
    // The comparison below uses the faces after a full write and read, so it checks the file
    // format as well as the baking.
    ASSERT_TRUE(ParseBakedFaces(SerializeBakedFaces(baked), read));
    ASSERT_EQ(read.size(), baked.size());
    for (const BakedFace& face : read) {
        std::unique_ptr<FontFace> renderer =
            OpenRegisteredFace(face.request.family, face.request.size, face.request.italic);
        ASSERT_TRUE(renderer);
        // Each of these characters must have been baked for every face.
        for (char c : std::string("Version2.21 ROUND FIGHT! 0123456789 %?"))
            EXPECT_TRUE(face.glyphs.count(uint8_t(c))) << c;
        for (const auto& [codepoint, glyph] : face.glyphs) {
            GlyphMask drawn;
            // Every baked glyph must be one the renderer can draw, and must be identical to what
            // it draws.
            ASSERT_TRUE(renderer->Glyph(codepoint, drawn));
            ExpectSameGlyph(
                glyph, drawn,
                face.request.family + " " + std::to_string(face.request.size) + " U+" + std::to_string(codepoint));
        }
        GlyphMask none;
        EXPECT_FALSE(renderer->Glyph(0x4E00, none)) << "a code point the face lacks is not baked either";
    }
}

// A minimal face: a space with advance 5 and no mask, and a 3 by 2 'x' with a negative left offset
// whose six-byte body holds one byte per pixel.
BakedFace SmallFace() {
    BakedFace face{{"Small", 12, false}, {}};
    face.glyphs[' '] = GlyphMask{0, 0, 0, 0, 5, {}};
    face.glyphs['x'] = GlyphMask{-1, 0, 3, 2, 4, {1, 0, 1, 0, 1, 0}};
    return face;
}

TEST(BakedGlyphFile, ReadsBackWhatWasWritten) {
    BakedFace italic = SmallFace();
    // The second face differs in family, size and italic, so each of those fields must be read
    // back for its own face.
    italic.request = {"Other", 30, true};
    const std::vector<BakedFace> written = {SmallFace(), italic};
    std::vector<BakedFace> read;
    ASSERT_TRUE(ParseBakedFaces(SerializeBakedFaces(written), read));
    ASSERT_EQ(read.size(), 2u);
    for (size_t f = 0; f < read.size(); ++f) {
        EXPECT_EQ(read[f].request.family, written[f].request.family);
        EXPECT_EQ(read[f].request.size, written[f].request.size);
        EXPECT_EQ(read[f].request.italic, written[f].request.italic);
        ASSERT_EQ(read[f].glyphs.size(), written[f].glyphs.size());
        for (const auto& [codepoint, glyph] : written[f].glyphs)
            ExpectSameGlyph(read[f].glyphs.at(codepoint), glyph, std::to_string(codepoint));
    }
}

TEST(BakedGlyphFile, DamagedFilesAreRefusedWhole) {
    const std::string good = SerializeBakedFaces({SmallFace()});
    std::vector<BakedFace> read;
    // Every prefix, from 0 bytes up to one byte short of the whole file, must be refused.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(ParseBakedFaces(good.substr(0, length), read)) << "cut to " << length << " bytes";
    // read stays empty through all these failures, so a refused file adds no faces.
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(ParseBakedFaces(good + '\0', read)) << "a byte too many";

    // Overwrites four bytes starting at at with value, lowest byte first, as a little-endian
    // 32-bit word.
    auto withWord = [&](size_t at, uint32_t value) {
        std::string bad = good;
        for (int i = 0; i < 4; ++i) bad[at + size_t(i)] = char(value >> (8 * i));
        return bad;
    };
    // The 17 header bytes plus one word give 21.
    const size_t faceStart = std::string("DRUMASH GLYPHS 1\n").size() + 4;
    // The family "Small" takes a length word and five bytes, so the size word sits at 30, italic
    // at 34, the glyph count at 38 and the first glyph at 42.
    const size_t firstGlyph = faceStart + 4 + 5 + 12;  // after family, size, italic and count
    // The second glyph starts at 42 + 24 = 66; its width is the word at +12 and its height the
    // word at +16, as the cases below use.
    const size_t secondGlyph = firstGlyph + 24;        // the space: six words, no mask
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"another format", "DRUMASH GLYPHS 2" + good.substr(16)},
        {"size 0", withWord(faceStart + 4 + 5, 0)},
        {"italic neither 0 nor 1", withWord(faceStart + 4 + 5 + 4, 2)},
        {"a code point beyond Unicode", withWord(firstGlyph, 0x110000)},
        {"code points not rising", withWord(secondGlyph, ' ')},
        {"a glyph 100000 pixels wide", withWord(secondGlyph + 12, 100000)},
        {"a negative height", withWord(secondGlyph + 16, uint32_t(-2))},
    };
    for (const Case& bad : cases) EXPECT_FALSE(ParseBakedFaces(bad.bytes, read)) << bad.what;
}

}  // namespace
