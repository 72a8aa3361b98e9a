// Text: the built-in pixel font, a registered font file, edges and handles.
#include "fixtures.h"

#include <cstdlib>

#include "platform/kit.h"
#include "platform/system.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t RED = 0xFF0000;

struct Bounds {
    int left = 800, top = 600, right = -1, bottom = -1;  // right and bottom excluded
    int count = 0;
};

class Text : public HeadlessKit {
protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        KitFillBox(0, 0, 800, 600, WHITE, 1);
    }
    Bounds Find(uint32_t colour) const {
        Bounds b;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (Pixel(x, y) == colour) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x + 1);
                    b.bottom = std::max(b.bottom, y + 1);
                    ++b.count;
                }
        return b;
    }
    // Every pixel of `edge` colour touches (within `reach`) a glyph pixel,
    // and every glyph pixel next to the ground has edge beside it.
    void ExpectEdgeAroundGlyphs(uint32_t glyph, uint32_t edge, int reach) const {
        int edgePixels = 0;
        for (int y = reach; y < 600 - reach; ++y)
            for (int x = reach; x < 800 - reach; ++x) {
                if (Pixel(x, y) == edge) {
                    ++edgePixels;
                    bool near = false;
                    for (int dy = -reach; dy <= reach; ++dy)
                        for (int dx = -reach; dx <= reach; ++dx) near |= Pixel(x + dx, y + dy) == glyph;
                    ASSERT_TRUE(near) << "stray edge pixel at " << x << "," << y;
                }
                if (Pixel(x, y) != glyph) continue;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    ASSERT_NE(Pixel(x + dx, y + dy), WHITE) << "glyph pixel without edge at " << x << "," << y;
                }
            }
        EXPECT_GT(edgePixels, 0);
    }
};

TEST_F(Text, UnknownFaceDrawsTheBuiltInFontAtTheAskedHeight) {
    int font = KitCreateFont("NoSuchFace", 16, 1, 1, -1, 1, 0, -1);
    ASSERT_GE(font, 0);
    EXPECT_EQ(KitDrawText(100, 200, RED, font, "%c", 'A'), 0);
    // 'A' fills the 5 columns and the 7 capital rows of the 5x8 cell, scaled by 2.
    Bounds glyph = Find(RED);
    EXPECT_EQ(glyph.left, 100);
    EXPECT_EQ(glyph.top, 200);
    EXPECT_EQ(glyph.right, 110);
    EXPECT_EQ(glyph.bottom, 214);
    ExpectEdgeAroundGlyphs(RED, 0x000000, 1);
}

TEST_F(Text, EdgesNeverCoverTheNeighbouringGlyph) {
    int font = KitCreateFont("NoSuchFace", 40, 1, 1, -1, 4, 0, -1);
    KitDrawString(100, 100, "W", RED, font, 0x00FF00, 0);
    int one = Find(RED).count;
    KitFillBox(0, 0, 800, 600, WHITE, 1);
    KitDrawString(100, 100, "WW", RED, font, 0x00FF00, 0);
    EXPECT_EQ(Find(RED).count, 2 * one);
    ExpectEdgeAroundGlyphs(RED, 0x00FF00, 4);
}

TEST_F(Text, TheGameSymbolsShowInTheBuiltInFont) {
    int font = KitCreateFont("NoSuchFace", 20, 1, 1, -1, 2, 0, -1);
    for (const char* symbol : {"★", "←", "→"}) {
        KitFillBox(0, 0, 800, 600, WHITE, 1);
        KitDrawText(10, 10, RED, font, "%s", symbol);
        EXPECT_GT(Find(RED).count, 20) << symbol;
    }
}

TEST_F(Text, PlainFontTypeHasNoEdgeAndMinusOneDrawsNothing) {
    int font = KitCreateFont("NoSuchFace", 16, 1, 0, -1, 2, 0, -1);
    KitDrawText(10, 10, RED, font, "HI");
    EXPECT_EQ(Find(0x000000).count, 0);
    EXPECT_GT(Find(RED).count, 0);
    KitFillBox(0, 0, 800, 600, WHITE, 1);
    EXPECT_EQ(KitDrawText(10, 10, RED, -1, "HI"), -1);
    EXPECT_EQ(KitDrawString(10, 10, "HI", RED, -1, 0, 0), -1);
    EXPECT_EQ(Find(WHITE).count, 800 * 600);
}

TEST_F(Text, TextIsClippedAtTheScreenEdges) {
    int font = KitCreateFont("NoSuchFace", 80, 1, 1, -1, 4, 0, -1);
    KitDrawString(-30, -30, "MM", RED, font, 0, 0);
    KitDrawString(760, 560, "MM", RED, font, 0, 0);
    EXPECT_GT(Find(RED).count, 0);
}

// Writes a tiny font file with fontTools (make_test_font.py and its options);
// false where fontTools is missing.
bool MakeTestFont(const std::string& path, const std::string& options = "") {
    const std::string command =
        "/usr/bin/python3 " DRUMASH_SOURCE_DIR "/tests/platform/make_test_font.py " + path + " " + options;
    return std::system(command.c_str()) == 0;
}

// A tiny font file: its "I" is a solid box from the baseline up to the
// ascent (800 of 1000 units).
class FontFile : public Text {
protected:
    void SetUp() override {
        Text::SetUp();
        path = scratch / "test.ttf";
        if (!MakeTestFont(path)) GTEST_SKIP() << "fontTools is not available";
    }
    void TearDown() override {
        KitRemoveFontFile(path.c_str());
        Text::TearDown();
    }
    std::string path;
};

TEST_F(FontFile, RegisteredFaceDrawsItsOwnGlyphsAtTheAskedHeight) {
    ASSERT_EQ(KitAddFontFile(path.c_str()), 1);
    int font = KitCreateFont("KitTestFace", 20, 1, 1, -1, 2, 0, -1);
    ASSERT_GE(font, 0);
    KitDrawText(100, 100, RED, font, "I");
    // Ascent 16 + descent 4 make the 20 pixels, so the box is 16 tall, 8 wide.
    Bounds box = Find(RED);
    EXPECT_EQ(box.top, 100);
    EXPECT_EQ(box.bottom - box.top, 16);
    EXPECT_EQ(box.right - box.left, 8);
    EXPECT_EQ(box.count, 16 * 8) << "the glyph is a solid box";
    ExpectEdgeAroundGlyphs(RED, 0x000000, 2);

    // A character the file lacks still shows, from the built-in font.
    KitFillBox(0, 0, 800, 600, WHITE, 1);
    KitDrawText(100, 100, RED, font, "A");
    EXPECT_GT(Find(RED).count, 0);
}

TEST_F(FontFile, RegistrationFailsForBadFilesAndRemovesOnce) {
    WriteBytes(scratch / "broken.ttf", "not a font");
    EXPECT_EQ(KitAddFontFile((scratch / "missing.ttf").c_str()), 0);
    EXPECT_EQ(KitAddFontFile((scratch / "broken.ttf").c_str()), 0);
    EXPECT_EQ(KitRemoveFontFile((scratch / "missing.ttf").c_str()), 0);
    ASSERT_EQ(KitAddFontFile(path.c_str()), 1);
    EXPECT_EQ(KitRemoveFontFile(path.c_str()), 1);
    EXPECT_EQ(KitRemoveFontFile(path.c_str()), 0);
    // Withdrawn: the face is unknown again and the built-in font stands in.
    int font = KitCreateFont("KitTestFace", 20, 1, 1, -1, 2, 0, -1);
    KitDrawText(100, 100, RED, font, "I");
    EXPECT_NE(Find(RED).count, 16 * 8);
}

// Faces sized by their lines that would be searched for ever (no line
// height, or lines of 1/16384 em) or drawn gigantic (a glyph 30 em tall):
// the face registers, and its text is drawn exactly as the built-in font
// draws it for an unknown face.
TEST_F(FontFile, FacesPastTheLimitsDrawInTheBuiltInFont) {
    const std::pair<const char*, const char*> faces[] = {
        {"no line height", "--ascent 0 --descent 0"},
        {"lines of 1/16384 em", "--ascent 1 --descent 0 --units-per-em 16384"},
        {"a glyph 30 em tall", "--glyph-height 30000"},
    };
    const int builtin = KitCreateFont("NoSuchFace", 40, 1, 1, -1, 2, 0, -1);
    KitDrawText(100, 100, RED, builtin, "I");
    const std::vector<uint32_t> expected = Screen();
    for (const auto& [name, options] : faces) {
        SCOPED_TRACE(name);
        const std::string refused = scratch / "refused.ttf";
        ASSERT_TRUE(MakeTestFont(refused, options));
        ASSERT_EQ(KitAddFontFile(refused.c_str()), 1);
        const int font = KitCreateFont("KitTestFace", 40, 1, 1, -1, 2, 0, -1);
        KitFillBox(0, 0, 800, 600, WHITE, 1);
        EXPECT_EQ(KitDrawText(100, 100, RED, font, "I"), 0);
        ExpectScreen(expected);
        KitRemoveFontFile(refused.c_str());
    }
}

}  // namespace
