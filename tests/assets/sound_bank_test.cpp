// Effects and voices load into their fixed slots; a missing or broken file
// silences its slot only; every effect plays once from the top.
#include <set>
#include <string>

#include "assets/sound_bank.h"
#include "kit_fixture.h"

namespace {

using SoundBank = HeadlessInEmptyFolder;

TEST_F(SoundBank, AllFilesPresentFillSlots0To28AndReleaseGivesThemBack) {
    WriteAllPicturesAndSounds();
    LoadSoundBank();
    const auto bank = SOUND_BANK;
    std::set<int32_t> handles;
    // Slots past SOUND_FILE_COUNT have no file and stay -1.
    for (int slot = 0; slot < SOUND_SLOTS; ++slot) {
        if (slot < SOUND_FILE_COUNT) {
            EXPECT_GE(bank[slot], 0) << "slot " << slot;
            handles.insert(bank[slot]);
        } else {
            EXPECT_EQ(bank[slot], -1) << "slot " << slot;
        }
    }
    // The set keeps one element per distinct handle, so the size matches only if no two slots
    // share a handle.
    EXPECT_EQ(handles.size(), size_t(SOUND_FILE_COUNT)) << "every handle distinct";

    ReleaseSoundBank();
    for (int32_t slot : SOUND_BANK) EXPECT_EQ(slot, -1);
    // Each handle gives -1 after the release, so all of them were given back.
    for (int32_t handle : handles) EXPECT_EQ(KitDeleteHandle(handle, 0), -1) << "already released: " << handle;
}

TEST_F(SoundBank, MissingBrokenOrMisnamedFileSilencesOnlyItsSlot) {
    struct Case {
        const char* path;
        const char* replacement;  // written instead, or nullptr
        bool garbage;
        int slot;
    };
    // The third case writes the voice under a name that differs only in letter case, and that file
    // must not fill SE_DOUBLE_KO.
    const Case cases[] = {
        {"sound/se/voice/KO.wav", nullptr, false, SE_KO},
        {"sound/se/voice/fight.wav", nullptr, true, SE_FIGHT},
        {"sound/se/voice/doubleKO.wav", "sound/se/voice/doubleKo.wav", false, SE_DOUBLE_KO},
        {"sound/se/select/decide.wav", nullptr, true, SE_DECIDE},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the previous case's fault from carrying over.
        FreshFolder();
        WriteAllPicturesAndSounds();
        std::filesystem::remove(c.path);
        if (c.garbage) WriteGarbage(c.path);
        if (c.replacement) WriteValidWav(c.replacement);

        LoadSoundBank();
        for (int slot = 0; slot < SOUND_FILE_COUNT; ++slot) {
            // Only the faulty slot is -1; every other slot still loads.
            EXPECT_EQ(SOUND_BANK[slot] == -1, slot == c.slot) << c.path << ": slot " << slot;
        }
        KitTakeRecordedCalls();  // the volume settings of the load
        PlaySoundEffect(c.slot);
        // Playing the empty slot records no call.
        EXPECT_TRUE(KitTakeRecordedCalls().empty()) << "an empty slot plays nothing";
        ReleaseSoundBank();
    }
}

TEST_F(SoundBank, EffectPlaysOnceFromTheTop) {
    WriteAllPicturesAndSounds();
    LoadSoundBank();
    KitTakeRecordedCalls();  // the volume settings of the load
    for (int slot : {SE_FINAL_ROUND, SE_KO, SE_STEP, SE_DECIDE}) {
        PlaySoundEffect(slot);
        const std::vector<KitCall> calls = KitTakeRecordedCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, "PlaySound");
        // Each effect plays its own handle with 1 and 1, and the record carries its file path.
        EXPECT_EQ(calls[0].args, (std::vector<int64_t>{SOUND_BANK[slot], 1, 1}));
        EXPECT_EQ(calls[0].text, SOUND_FILES[slot]);
    }
    ReleaseSoundBank();
}

}  // namespace
