// Boxes and pictures: coverage, clipping, mirroring, and the exact pixels of
// plain, tinted and subtractive drawing.
#include "fixtures.h"

#include "platform/headless.h"
#include "platform/kit.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
// A background other than black and white, so drawn black or white pixels stand out.
constexpr uint32_t GROUND = 0x123456;

class Drawing : public HeadlessKit {
protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        // Paints the whole screen, so nothing left from earlier drawing reaches the expected
        // picture.
        KitFillBox(0, 0, 800, 600, GROUND, 1);
    }
    // Paints the expected box the slow, obvious way.
    static void Box(std::vector<uint32_t>& screen, int x1, int y1, int x2, int y2, uint32_t colour) {
        // Ranges are half-open: x1 and y1 are covered, x2 and y2 are not, and all of it is clamped
        // to 800 by 600, so an empty or reversed box paints nothing.
        for (int y = std::max(y1, 0); y < std::min(y2, 600); ++y)
            for (int x = std::max(x1, 0); x < std::min(x2, 800); ++x) screen[size_t(y) * 800 + x] = colour;
    }
};

TEST_F(Drawing, FilledBoxCoversLeftAndTopEdgesOnlyAndClips) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The cases cover a small box, boxes clipped at each edge, one wider than the screen,
    // zero-width, reversed and zero-height boxes, and boxes lying wholly past the right or top
    // edge.
    const Case cases[] = {{10, 20, 13, 22}, {-5, -7, 2, 3}, {795, 590, 900, 700}, {-10, 100, 810, 101}, {5, 5, 5, 10},
                          {5, 5, 4, 10},    {5, 9, 10, 9},  {800, 0, 900, 10},    {0, -10, 10, 0}};
    for (const Case& box : cases) {
        // The screen is reset for each case, so every expected screen starts from ground alone.
        KitFillBox(0, 0, 800, 600, GROUND, 1);
        std::vector<uint32_t> expected = Screen();
        Box(expected, box.x1, box.y1, box.x2, box.y2, 0xABCDEF);
        KitFillBox(box.x1, box.y1, box.x2, box.y2, 0xABCDEF, 1);
        SCOPED_TRACE(testing::Message() << box.x1 << "," << box.y1 << "," << box.x2 << "," << box.y2);
        ExpectScreen(expected);
    }
}

// A last argument of 0 draws an outline: the one-pixel border of the box a fill would cover,
// clipped the same way.
TEST_F(Drawing, OutlineIsTheBorderOfTheSameBox) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{12, 392, 68, 448}, {-2, -2, 3, 3}, {5, 5, 6, 9}, {790, 595, 810, 605}, {5, 5, 5, 9}};
    for (const Case& box : cases) {
        KitFillBox(0, 0, 800, 600, GROUND, 1);
        std::vector<uint32_t> expected = Screen();
        // An empty box has no border, and a box one pixel wide, such as 5,5,6,9, is all border.
        if (box.x1 < box.x2 && box.y1 < box.y2) {
            Box(expected, box.x1, box.y1, box.x2, box.y1 + 1, 0);
            Box(expected, box.x1, box.y2 - 1, box.x2, box.y2, 0);
            Box(expected, box.x1, box.y1, box.x1 + 1, box.y2, 0);
            Box(expected, box.x2 - 1, box.y1, box.x2, box.y2, 0);
        }
        KitFillBox(box.x1, box.y1, box.x2, box.y2, 0, 0);
        SCOPED_TRACE(testing::Message() << box.x1 << "," << box.y1 << "," << box.x2 << "," << box.y2);
        ExpectScreen(expected);
    }
    KitFillBox(0, 0, 800, 600, GROUND, 1);
    // A 4 by 3 box has its border at x 10 and 13 and at y 10 and 12, which leaves x 11 and 12 on
    // row 11 inside.
    KitFillBox(10, 10, 14, 13, 0, 0);
    EXPECT_EQ(Pixel(11, 11), GROUND);
    EXPECT_EQ(Pixel(12, 11), GROUND);
}

// A 3x2 opaque picture with six different colours, so position and
// orientation both show.
const std::vector<uint32_t> SIX = {0xFF110000, 0xFF002200, 0xFF000033, 0xFF440000, 0xFF005500, 0xFF000066};

TEST_F(Drawing, PictureIsPlacedWholeAndClippedAtEveryEdge) {
    int six = LoadPicture(3, 2, SIX);
    ASSERT_GE(six, 0);
    struct Case {
        int x, y;
    };
    // 797,598 is the last place where the whole picture fits, 798,599 leaves two pixels showing,
    // and 800,0, 0,600, -3,0 and 0,-2 leave none.
    const Case cases[] = {{10, 20}, {-1, 5}, {-2, -1}, {798, 599}, {797, 598}, {-3, 0}, {800, 0}, {0, 600}, {0, -2}};
    for (bool mirrored : {false, true}) {
        for (const Case& at : cases) {
            KitFillBox(0, 0, 800, 600, GROUND, 1);
            std::vector<uint32_t> expected = Screen();
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 3; ++column) {
                    int x = at.x + column, y = at.y + row;
                    // Mirroring flips columns only: screen column 0 shows source column 2.
                    int source = mirrored ? 2 - column : column;
                    // Only on-screen pixels are expected to change; the framebuffer holds no
                    // alpha, so the expected value drops the top byte.
                    if (x >= 0 && x < 800 && y >= 0 && y < 600)
                        expected[size_t(y) * 800 + x] = SIX[row * 3 + source] & 0xFFFFFF;
                }
            // Drawing partly or wholly off screen still returns 0.
            EXPECT_EQ(mirrored ? KitDrawImageMirrored(at.x, at.y, six, 1) : KitDrawImage(at.x, at.y, six, 1), 0);
            SCOPED_TRACE(testing::Message() << (mirrored ? "mirrored " : "plain ") << at.x << "," << at.y);
            ExpectScreen(expected);
        }
    }
}

TEST_F(Drawing, TransparentPixelsLeaveTheScreenAlone) {
    // Alpha 0 with a colour in it still draws nothing.
    int picture = LoadPicture(2, 2, {0x00FF00FF, 0xFF00FF00, 0x00000000, 0x00FFFFFF});
    // Only the second pixel of the top row is opaque, so only pixel 41,30 changes.
    std::vector<uint32_t> expected = Screen();
    expected[size_t(30) * 800 + 41] = 0x00FF00;
    KitDrawImage(40, 30, picture, 1);
    ExpectScreen(expected);
    // The cyan tint leaves the opaque green pixel green, and subtracting that from the green now
    // on screen leaves black; transparent pixels still change nothing.
    KitSetBlend(3, 255);
    KitSetTint(0, 255, 255);
    expected[size_t(30) * 800 + 41] = 0x000000;
    KitDrawImage(40, 30, picture, 1);
    ExpectScreen(expected);
}

TEST_F(Drawing, MissingHandlesDrawNothing) {
    std::vector<uint32_t> expected = Screen();
    // A negative handle, a handle never issued and a deleted one all return -1 and leave the
    // screen untouched.
    EXPECT_EQ(KitDrawImage(0, 0, -1, 1), -1);
    EXPECT_EQ(KitDrawImageMirrored(0, 0, -1, 1), -1);
    EXPECT_EQ(KitDrawImage(0, 0, 12345, 1), -1);
    int picture = LoadPicture(1, 1, {0xFF000000});
    ASSERT_EQ(KitDeleteHandle(picture, 0), 0);
    EXPECT_EQ(KitDrawImage(0, 0, picture, 1), -1);
    ExpectScreen(expected);
}

// Hand-computed pixels; each channel is the exact value rounded to nearest.
TEST_F(Drawing, TintAndBlendGiveTheseExactPixels) {
    struct Case {
        const char* what;
        uint32_t ground, picture;  // picture as 0xAARRGGBB
        int mode, r, g, b;
        uint32_t expected;
    };
    // Half-alpha subtraction traced: with the cyan tint red subtracts nothing, while green and
    // blue become 255 - round(255*128/255) = 127, giving 0xFF7F7F.
    const Case cases[] = {
        {"subtract cyan from white shows red", WHITE, 0xFFFFFFFF, 3, 0, 255, 255, 0xFF0000},
        {"subtract yellow from white shows blue", WHITE, 0xFFFFFFFF, 3, 255, 255, 0, 0x0000FF},
        {"subtract at half alpha", WHITE, 0x80FFFFFF, 3, 0, 255, 255, 0xFF7F7F},
        {"black subtracts nothing", WHITE, 0xFF000000, 3, 0, 255, 255, WHITE},
        {"subtraction stops at 0", 0x102030, 0xFFFFFFFF, 3, 255, 255, 255, 0x000000},
        // 255 - round(200*100*100/255^2 = 30.76) = 224 in green.
        {"subtract partial alpha and tint", WHITE, 0x6400C800, 3, 255, 100, 255, 0xFFE0FF},
        {"plain opaque copies", WHITE, 0xFF123456, 0, 255, 255, 255, 0x123456},
        // round(200*130/255 = 101.96) = 102 in red.
        {"plain opaque tinted", 0, 0xFFC80000, 0, 130, 255, 255, 0x660000},
        {"plain tint removes channels", WHITE, 0xFFFFFFFF, 0, 0, 255, 255, 0x00FFFF},
        {"plain half alpha black on white", WHITE, 0x80000000, 0, 255, 255, 255, 0x7F7F7F},
        {"plain half alpha red on black", 0, 0x80FF0000, 0, 255, 255, 255, 0x800000},
        // round((50*155*255 + 200*255*100) / 255^2 = 108.82) = 109 in blue.
        {"plain partial alpha", 0x000032, 0x640000C8, 0, 255, 255, 255, 0x00006D},
    };
    for (const Case& test : cases) {
        KitFillBox(0, 0, 800, 600, test.ground, 1);
        int picture = LoadPicture(1, 1, {test.picture});
        KitSetBlend(test.mode, 255);
        KitSetTint(test.r, test.g, test.b);
        KitDrawImage(7, 9, picture, 1);
        EXPECT_EQ(Pixel(7, 9), test.expected) << test.what;
        // The picture is a single pixel, so its right-hand neighbour must still show ground.
        EXPECT_EQ(Pixel(8, 9), test.ground) << test.what;
        // Repaints just that pixel, because the mirrored draw of a one-pixel picture must give the
        // same result.
        KitFillBox(7, 9, 8, 10, test.ground, 1);
        KitDrawImageMirrored(7, 9, picture, 1);
        EXPECT_EQ(Pixel(7, 9), test.expected) << test.what << " (mirrored)";
    }
}

// FillBox ignores the current blend and tint: 0x808080 comes out unchanged under subtraction with
// a cyan tint.
TEST_F(Drawing, BoxesIgnoreTintAndBlend) {
    KitSetBlend(3, 255);
    KitSetTint(0, 255, 255);
    KitFillBox(0, 0, 4, 4, 0x808080, 1);
    EXPECT_EQ(Pixel(1, 1), 0x808080u);
}

// Wide, partly transparent rows take the row-wise paths; they must agree
// with the one-pixel results above.
TEST_F(Drawing, LongRowsMatchSinglePixels) {
    std::vector<uint32_t> row;
    // The columns cycle through opaque, half-alpha and fully transparent white: 22, 21 and 21 of
    // each.
    for (int i = 0; i < 64; ++i) row.push_back(i % 3 == 0 ? 0xFFFFFFFF : i % 3 == 1 ? 0x80FFFFFF : 0x00FFFFFF);
    int picture = LoadPicture(64, 1, row);
    KitFillBox(0, 0, 800, 600, WHITE, 1);
    KitSetBlend(3, 255);
    KitSetTint(0, 255, 255);
    KitDrawImageMirrored(100, 50, picture, 1);
    for (int i = 0; i < 64; ++i) {
        // The picture is drawn mirrored, so screen column i shows source column 63 - i.
        uint32_t source = row[63 - i];
        // The expected colours are the single-pixel results: opaque white minus cyan is red, half
        // alpha gives 0xFF7F7F, and transparent leaves white.
        uint32_t expected = source >> 24 == 255 ? 0xFF0000 : source >> 24 == 0x80 ? 0xFF7F7F : WHITE;
        EXPECT_EQ(Pixel(100 + i, 50), expected) << "column " << i;
    }
}

TEST_F(Drawing, KitInitPutsTintAndBlendBackToPlain) {
    // Sets a blend and a tint that would alter the picture, so the restart has something to undo.
    KitSetBlend(3, 255);
    KitSetTint(0, 0, 0);
    KitEnd();
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    int picture = LoadPicture(1, 1, {0xFF336699});
    KitFillBox(0, 0, 800, 600, WHITE, 1);
    KitDrawImage(0, 0, picture, 1);
    EXPECT_EQ(Pixel(0, 0), 0x336699u);
}

TEST_F(Drawing, ScreenshotLoadsBackAsTheSamePicture) {
    KitFillBox(0, 0, 400, 300, 0xFF0000, 1);
    KitFillBox(400, 300, 800, 600, 0x00FF80, 1);
    std::vector<uint32_t> before = Screen();
    std::string path = scratch / "shot.png";
    ASSERT_TRUE(KitSaveScreenshot(path.c_str()));
    // Loading the screenshot back and drawing it at 0,0 must reproduce every one of the 800 by 600
    // pixels.
    int shot = KitLoadImage(path.c_str(), 0);
    ASSERT_GE(shot, 0);
    KitFillBox(0, 0, 800, 600, 0, 1);
    KitDrawImage(0, 0, shot, 1);
    ExpectScreen(before);
    // A path inside a missing folder makes the save return false.
    EXPECT_FALSE(KitSaveScreenshot((scratch / "no/such/folder/shot.png").c_str()));
    // A device that is always full, as a full disk is: the open succeeds, the writes do not.
    EXPECT_FALSE(KitSaveScreenshot("/dev/full"));
}

}  // namespace
