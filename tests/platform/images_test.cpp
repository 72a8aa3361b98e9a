// Picture loading that fails cleanly, and release of handles of every kind.
#include "fixtures.h"

#include <filesystem>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

namespace {

using ImageLoading = HeadlessKit;

// Every unusable file yields -1: missing, not a picture, empty, cut short, a folder, or a valid
// PNG beyond the limits.
TEST_F(ImageLoading, UnusableFilesGiveMinusOneAndLeaveNothingBehind) {
    std::string good = scratch / "good.png";
    WritePng(good, 2, 2, {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000});
    std::string png = ReadBytes(good);
    WriteBytes(scratch / "garbage.png", "this is not a picture at all, just some words");
    WriteBytes(scratch / "empty.png", "");
    WriteBytes(scratch / "truncated.png", png.substr(0, png.size() / 2));
    std::filesystem::create_directories(scratch / "folder.png");
    // A 5000-pixel width is far past the 1024-pixel width limit.
    WritePng(scratch / "huge.png", 5000, 1, std::vector<uint32_t>(5000, 0xFF000000));
    // One past the widest side, and one row more than a screen's pixels.
    WritePng(scratch / "too-wide.png", 1025, 1, std::vector<uint32_t>(1025, 0xFF000000));
    // 800 by 601 is 480800 pixels, 800 more than a screen's 480000.
    WritePng(scratch / "over-a-screen.png", 800, 601, std::vector<uint32_t>(800 * 601, 0xFF000000));

    int first = KitLoadImage(good.c_str(), 0);
    ASSERT_GE(first, 0);
    for (const char* name : {"missing.png", "garbage.png", "empty.png", "truncated.png", "folder.png", "huge.png",
                             "too-wide.png", "over-a-screen.png"})
        EXPECT_EQ(KitLoadImage((scratch / name).c_str(), 0), -1) << name;
    EXPECT_EQ(KitLoadImage(nullptr, 0), -1);
    // Nothing was kept for the failures: the next handle follows the first.
    EXPECT_EQ(KitLoadImage(good.c_str(), 0), first + 1);
}

// The largest pictures within the limits: the widest side, and a whole screen.
TEST_F(ImageLoading, PicturesAtTheLimitsLoad) {
    // 1024 by 468 is 479232 pixels, within 480000 at the widest allowed side; 800 by 600 is
    // exactly 480000.
    WritePng(scratch / "widest.png", 1024, 468, std::vector<uint32_t>(1024 * 468, 0xFF000000));
    WritePng(scratch / "screen.png", 800, 600, std::vector<uint32_t>(800 * 600, 0xFF000000));
    for (const char* name : {"widest.png", "screen.png"})
        EXPECT_GE(KitLoadImage((scratch / name).c_str(), 0), 0) << name;
}

TEST_F(ImageLoading, LoadsGiveDistinctHandles) {
    int a = LoadPicture(1, 1, {0xFF000000});
    int b = LoadPicture(1, 1, {0xFF000000});
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    EXPECT_NE(a, b);
}

TEST_F(ImageLoading, DeleteHandleReleasesEachKindOnce) {
    int picture = LoadPicture(1, 1, {0xFF000000});
    int font = KitCreateFont("NoSuchFace", 16, 1, 1, -1, 1, 0, -1);
    ASSERT_GE(font, 0);
    // A second delete of the same handle fails, for pictures and fonts alike.
    EXPECT_EQ(KitDeleteHandle(picture, 0), 0);
    EXPECT_EQ(KitDeleteHandle(picture, 0), -1);
    EXPECT_EQ(KitDeleteHandle(font, 0), 0);
    EXPECT_EQ(KitDeleteHandle(font, 0), -1);
    // A font that has been deleted can no longer be drawn with.
    EXPECT_EQ(KitDrawText(0, 0, 0xFFFFFF, font, "gone"), -1);
    EXPECT_EQ(KitDeleteHandle(-1, 0), -1);
    // Handles that were never issued are refused: a sound handle, and one just past the font
    // range.
    EXPECT_EQ(KitDeleteHandle(SOUND_HANDLE_BASE + 4242, 0), -1);
    EXPECT_EQ(KitDeleteHandle(FONT_HANDLE_BASE + HANDLE_RANGE, 0), -1);
}

// Restarting the kit releases the picture, so deleting its old handle now fails.
TEST_F(ImageLoading, KitEndReleasesWhatIsStillHeld) {
    int picture = LoadPicture(1, 1, {0xFF000000});
    KitEnd();
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    EXPECT_EQ(KitDeleteHandle(picture, 0), -1);
}

}  // namespace
