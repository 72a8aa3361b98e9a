// Pictures load into their fixed slots; a missing or broken file empties its
// slot only, and the release gives every loaded handle back.
#include <set>
#include <string>
#include <vector>

#include "assets/image_bank.h"
#include "kit_fixture.h"

namespace {

using ImageBank = HeadlessInEmptyFolder;

// The slots in order, folder by folder: the slot of a file is fixed, the
// roster and the drawing name pictures by their files.
TEST(PictureSlots, EveryFileHasItsSlot) {
    struct Folder {
        const char* name;
        std::vector<const char*> files;
    };
    // Folders and files are listed in slot order, and slots count through them. So common fills 0
    // to 11, takashi starts at 12, and wang/Yasumi lands on 33 after the 32 files of common,
    // takashi, kenta, johnson and garcia.
    const Folder folders[] = {
        {"common",
         {"Tachi0", "Tachi1", "MaeStep", "BackStep", "Taore0", "Taore1", "Taore2", "HissatsuTaore0", "HissatsuTaore1",
          "HissatsuTaore2", "Fire", "Kamae"}},
        {"takashi", {"Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
        {"kenta", {"Hissatsu0", "Hissatsu1", "Hissatsu2"}},
        {"johnson", {"Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
        {"garcia", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
        {"wang", {"Kamae", "Yasumi", "Jaku0", "Kyou0", "Hissatsu0"}},
        {"lyndem", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
        {"nguyen", {"Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1", "Hissatsu2"}},
        {"yuko", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1"}},
        {"heckler", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
        {"ichi", {"Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
        {"cox", {"Kamae", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1", "Hissatsu2"}},
        {"michael", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1", "Hissatsu2"}},
    };
    int32_t slot = 0;
    for (const Folder& folder : folders) {
        for (const char* file : folder.files) {
            const std::string name = std::string(folder.name) + "/" + file;
            // Each slot maps to a PNG under image/chara, and the name maps back to the same slot.
            EXPECT_EQ(PicturePath(slot), "image/chara/" + name + ".png") << "slot " << slot;
            EXPECT_EQ(PictureSlot(name.c_str()), slot) << name;
            ++slot;
        }
    }
    // The thirteen folders hold 81 files in all.
    EXPECT_EQ(slot, 81);
    EXPECT_EQ(PICTURE_FILE_COUNT, slot);
    // A slot past the last file has an empty path.
    EXPECT_EQ(PicturePath(PICTURE_FILE_COUNT), "") << "no file past the last slot";
    // Stage 2's background is the file that the fault table below breaks.
    EXPECT_STREQ(STAGES[2].picture, "image/background/normal.png");
}

TEST_F(ImageBank, AllFilesPresentFillSlots0To80AndReleaseGivesThemBack) {
    WriteAllPicturesAndSounds();
    LoadImageBank();
    LoadBackgrounds();
    const auto bank = IMAGE_BANK;
    const auto backgrounds = BG_IMAGES;
    std::set<int32_t> handles;
    // Slots from PICTURE_FILE_COUNT up to IMAGE_SLOTS have no file and stay -1.
    for (int slot = 0; slot < IMAGE_SLOTS; ++slot) {
        if (slot < PICTURE_FILE_COUNT) {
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
    // The set keeps one element per distinct handle, so its size equals the file count only when
    // no two slots share a handle.
    EXPECT_EQ(handles.size(), size_t(PICTURE_FILE_COUNT + STAGE_COUNT)) << "every handle distinct";

    ReleaseImageBank();
    ReleaseBackgrounds();
    for (int32_t slot : IMAGE_BANK) EXPECT_EQ(slot, -1);
    for (int32_t slot : BG_IMAGES) EXPECT_EQ(slot, -1);
    // Each handle gives -1 after the release, which shows that the banks gave them all back.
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
        {"image/chara/common/Fire.png", MISSING, false, PictureSlot("common/Fire")},
        {"image/chara/wang/Yasumi.png", CORRUPT, false, 33},
        {"image/chara/common/Tachi0.png", LOWER_CASE, false, PictureSlot("common/Tachi0")},
        {"image/background/normal.png", CORRUPT, true, 2},
    };
    for (const Case& c : cases) {
        // Each case starts in a new folder, so the previous case's fault does not carry over.
        FreshFolder();
        WriteAllPicturesAndSounds();
        std::filesystem::remove(c.path);
        if (c.fault == CORRUPT) WriteGarbage(c.path);
        // The correct name is removed and a valid picture is written under a lower-case name,
        // which must not fill the slot.
        if (c.fault == LOWER_CASE) WriteValidPng("image/chara/common/tachi0.png");

        LoadImageBank();
        LoadBackgrounds();
        for (int slot = 0; slot < PICTURE_FILE_COUNT; ++slot) {
            // A background fault leaves every picture slot filled, and a picture fault leaves
            // every stage filled.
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
    // A picture loaded directly through the kit, outside the bank.
    const int unrelated = KitLoadImage("elsewhere/picture.png", 0);
    ASSERT_GE(unrelated, 0);

    LoadImageBank();
    LoadBackgrounds();
    for (int32_t slot : IMAGE_BANK) EXPECT_EQ(slot, -1);
    for (int32_t slot : BG_IMAGES) EXPECT_EQ(slot, -1);
    ReleaseImageBank();
    ReleaseBackgrounds();
    // KitDeleteHandle returns 0 for a live handle, which shows that releasing the empty banks left
    // this one alone.
    EXPECT_EQ(KitDeleteHandle(unrelated, 0), 0) << "a picture the bank never held is still live";
}

}  // namespace
