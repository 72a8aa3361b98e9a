// Pictures load into their fixed slots; a missing or broken file empties its
// slot only, and the release gives every loaded handle back.
#include <set>
#include <string>

#include "assets/image_bank.h"
#include "kit_fixture.h"

namespace {

using ImageBank = HeadlessInEmptyFolder;

TEST_F(ImageBank, FileTablesNameTheSlotsAsTheGameDrawsThem) {
    EXPECT_STREQ(IMAGE_FILES[IMG_TACHI0], "image/chara/common/Tachi0.png");
    EXPECT_STREQ(IMAGE_FILES[IMG_FIRE], "image/chara/common/Fire.png");
    EXPECT_STREQ(IMAGE_FILES[IMG_KAMAE], "image/chara/common/Kamae.png");
    EXPECT_STREQ(IMAGE_FILES[12], "image/chara/takashi/Jaku0.png");
    EXPECT_STREQ(IMAGE_FILES[33], "image/chara/wang/Yasumi.png");
    EXPECT_STREQ(IMAGE_FILES[44], "image/chara/nguyen/Jaku0.png");
    EXPECT_STREQ(IMAGE_FILES[67], "image/chara/cox/Kamae.png");
    EXPECT_STREQ(IMAGE_FILES[80], "image/chara/michael/Hissatsu2.png");
    EXPECT_STREQ(BG_FILES[2], "image/background/normal.png");
    std::set<std::string> distinct(std::begin(IMAGE_FILES), std::end(IMAGE_FILES));
    EXPECT_EQ(distinct.size(), size_t(IMAGE_FILE_COUNT));
}

TEST_F(ImageBank, AllFilesPresentFillSlots0To80AndReleaseGivesThemBack) {
    WriteAllPicturesAndSounds();
    LoadImageBank();
    LoadBackgrounds();
    const auto bank = IMAGE_BANK;
    const auto backgrounds = BG_IMAGES;
    std::set<int32_t> handles;
    for (int slot = 0; slot < IMAGE_SLOTS; ++slot) {
        if (slot < IMAGE_FILE_COUNT) {
            EXPECT_GE(bank[slot], 0) << "slot " << slot;
            handles.insert(bank[slot]);
        } else {
            EXPECT_EQ(bank[slot], -1) << "slot " << slot;
        }
    }
    for (int32_t handle : backgrounds) {
        EXPECT_GE(handle, 0);
        handles.insert(handle);
    }
    EXPECT_EQ(handles.size(), size_t(IMAGE_FILE_COUNT + STAGE_COUNT)) << "every handle distinct";

    ReleaseImageBank();
    ReleaseBackgrounds();
    for (int32_t slot : IMAGE_BANK) EXPECT_EQ(slot, -1);
    for (int32_t slot : BG_IMAGES) EXPECT_EQ(slot, -1);
    for (int32_t handle : handles) EXPECT_EQ(KitDeleteHandle(handle, 0), -1) << "already released: " << handle;
}

TEST_F(ImageBank, MissingBrokenOrMisnamedFileEmptiesOnlyItsSlot) {
    enum Fault { MISSING, CORRUPT, LOWER_CASE };
    struct Case {
        const char* path;
        Fault fault;
        bool background;
        int slot;
    };
    const Case cases[] = {
        {"image/chara/common/Fire.png", MISSING, false, IMG_FIRE},
        {"image/chara/wang/Yasumi.png", CORRUPT, false, 33},
        {"image/chara/common/Tachi0.png", LOWER_CASE, false, IMG_TACHI0},
        {"image/background/normal.png", CORRUPT, true, 2},
    };
    for (const Case& c : cases) {
        FreshFolder();
        WriteAllPicturesAndSounds();
        std::filesystem::remove(c.path);
        if (c.fault == CORRUPT) WriteGarbage(c.path);
        if (c.fault == LOWER_CASE) WriteValidPng("image/chara/common/tachi0.png");

        LoadImageBank();
        LoadBackgrounds();
        for (int slot = 0; slot < IMAGE_FILE_COUNT; ++slot) {
            const bool empty = !c.background && slot == c.slot;
            EXPECT_EQ(IMAGE_BANK[slot] == -1, empty) << c.path << ": slot " << slot;
        }
        for (int slot = 0; slot < STAGE_COUNT; ++slot) {
            const bool empty = c.background && slot == c.slot;
            EXPECT_EQ(BG_IMAGES[slot] == -1, empty) << c.path << ": stage " << slot;
        }
        ReleaseImageBank();
        ReleaseBackgrounds();
    }
}

TEST_F(ImageBank, NoImageFolderLeavesEverySlotEmptyAndReleasesNothing) {
    WriteValidPng("elsewhere/picture.png");
    const int unrelated = KitLoadImage("elsewhere/picture.png", 0);
    ASSERT_GE(unrelated, 0);

    LoadImageBank();
    LoadBackgrounds();
    for (int32_t slot : IMAGE_BANK) EXPECT_EQ(slot, -1);
    for (int32_t slot : BG_IMAGES) EXPECT_EQ(slot, -1);
    ReleaseImageBank();
    ReleaseBackgrounds();
    EXPECT_EQ(KitDeleteHandle(unrelated, 0), 0) << "a picture the bank never held is still live";
}

}  // namespace
