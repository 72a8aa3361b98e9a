// The game's own data folder (the tests' working folder): every picture,
// sound, track and font it ships loads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/system.h"

namespace {

// Runs in the tests' working folder as it is, with no temporary folder, so the shipped files are
// the ones that get loaded.
class RealData : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseHeadless();
        ASSERT_EQ(KitInit(), 0);
        KitTakeRecordedCalls();
    }
    void TearDown() override { KitEnd(); }
};

TEST_F(RealData, EveryPictureLoads) {
    LoadImageBank();
    LoadBackgrounds();
    for (int slot = 0; slot < PICTURE_FILE_COUNT; ++slot) {
        EXPECT_NE(IMAGE_BANK[slot], -1) << PicturePath(slot);
    }
    for (int slot = 0; slot < STAGE_COUNT; ++slot) EXPECT_NE(BG_IMAGES[slot], -1) << STAGES[slot].picture;
    ReleaseImageBank();
    ReleaseBackgrounds();
}

// Volume of each slot on the kit's 0..255 scale; voices keep the full volume they load with.
int ExpectedVolume(int slot) {
    // Checked from the top: slots at or past SE_STEP expect 12, slots at or past SE_JAKU_PUNCH
    // expect 64, and the rest expect no volume call.
    if (slot >= SE_STEP) return 12;
    if (slot >= SE_JAKU_PUNCH) return 64;
    return -1;  // never set
}

// SetSoundVolume records the volume first and the handle second. This gathers every volume set on
// one handle, so a repeated setting shows up as an extra element.
std::vector<int64_t> VolumeSetFor(const std::vector<KitCall>& calls, int32_t handle) {
    std::vector<int64_t> volumes;
    for (const KitCall& call : calls)
        if (call.op == "SetSoundVolume" && call.args.at(1) == handle) volumes.push_back(call.args.at(0));
    return volumes;
}

TEST_F(RealData, EverySoundLoadsAtItsVolume) {
    LoadSoundBank();
    const std::vector<KitCall> calls = KitTakeRecordedCalls();
    for (int slot = 0; slot < SOUND_FILE_COUNT; ++slot) {
        EXPECT_NE(SOUND_BANK[slot], -1) << SOUND_FILES[slot];
        const std::vector<int64_t> expected =
            ExpectedVolume(slot) < 0 ? std::vector<int64_t>{} : std::vector<int64_t>{ExpectedVolume(slot)};
        EXPECT_EQ(VolumeSetFor(calls, SOUND_BANK[slot]), expected) << SOUND_FILES[slot];
    }
    ReleaseSoundBank();
}

TEST_F(RealData, MenuAndBattleMusicLoadInListingOrder) {
    std::vector<std::string> expected;
    // Mirrors the expected listing: every MP3 before any Ogg file, in the kit's listing order,
    // stopping at BGM_MAX.
    for (const char* extension : {"mp3", "ogg"}) {
        const std::string pattern = std::string("sound/bgm/*.") + extension;
        for (const std::string& name : KitListFiles(pattern.c_str())) {
            if (expected.size() < size_t(BGM_MAX)) expected.push_back("sound/bgm/" + name);
        }
    }
    ScanBgm();
    EXPECT_GE(bgmCount, 2) << "menu music and at least one battle track ship with the game";
    ASSERT_EQ(bgmCount, int32_t(expected.size()));
    const std::vector<KitCall> loading = KitTakeRecordedCalls();
    for (int i = 0; i < bgmCount; ++i) {
        EXPECT_NE(BGM_LIST[i], -1) << expected[i];
        // Each track gets exactly one volume setting of 12 while loading.
        EXPECT_EQ(VolumeSetFor(loading, BGM_LIST[i]), std::vector<int64_t>{12}) << expected[i];
    }
    StopAllBgm();
    std::vector<std::string> stopped;
    for (const KitCall& call : KitTakeRecordedCalls()) stopped.push_back(call.text);
    // StopAllBgm stops the tracks in list order, so the stopped paths show the loading order.
    EXPECT_EQ(stopped, expected);
    ReleaseBgm();
}

TEST_F(RealData, FontFileRegistersAndGivesFourFonts) {
    testing::internal::CaptureStderr();
    RegisterFontFile();
    LoadFonts();
    const std::string registration = testing::internal::GetCapturedStderr();
    // Registering and loading write nothing to standard error.
    EXPECT_EQ(registration, "");
    // The set drops duplicates, so a size of 4 shows four distinct handles, and the absence of -1
    // shows that none failed.
    const std::set<int32_t> fonts = {font16, font20, font40, font80};
    EXPECT_EQ(fonts.size(), 4u);
    EXPECT_EQ(fonts.count(-1), 0u);

    testing::internal::CaptureStderr();
    UnregisterFontFile();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
