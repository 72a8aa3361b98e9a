/*
 * Fills the game's asset globals with fake handles offset from fixed bases, so any recorded kit
 * call shows which slot it used: sound slot 5 plays as handle 1005. GameTest::SetUp starts the
 * headless kit, installs the fakes and drops what start-up recorded. TearDown switches draw
 * recording off, clears the record and ends the kit. EffectSlots turns recorded calls back into
 * sound bank slots, and AllTracksStopped builds the stop sequence that the game's music stop is
 * expected to leave.
 */
#include "tests/support/game_fixture.h"

#include <cstring>

#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/kit.h"

void UseFakeAssets() {
    for (int i = 0; i < SOUND_SLOTS; ++i) SOUND_BANK[i] = FAKE_SOUND + i;
    // Only the first FAKE_TRACKS entries get handles and the rest get -1, and bgmCount matches
    // them, so music code sees exactly three tracks.
    for (int i = 0; i < BGM_MAX; ++i) BGM_LIST[i] = i < FAKE_TRACKS ? FAKE_BGM + i : -1;
    bgmCount = FAKE_TRACKS;
    for (int i = 0; i < IMAGE_SLOTS; ++i) IMAGE_BANK[i] = FAKE_IMAGE + i;
    for (int i = 0; i < STAGE_COUNT; ++i) BG_IMAGES[i] = FAKE_BG + i;
    font16 = FAKE_FONT16;
    font20 = FAKE_FONT20;
    font40 = FAKE_FONT40;
    font80 = FAKE_FONT80;
}

void HoldKeys(KEYBOARD& keyboard, std::initializer_list<int> keys) {
    // Every key not listed is up, so a key held in the previous snapshot and left out here counts
    // as released.
    uint8_t down[KEY_CODES] = {};
    for (int k : keys) down[k] = 1;
    TakeKeyboardSnapshot(keyboard, down);
}

std::vector<int> EffectSlots(const std::vector<KitCall>& calls) {
    std::vector<int> slots;
    // Only calls shaped (handle, 1, 1) with a handle inside the sound bank range count:
    // PlaySound(1005, 1, 1) yields slot 5, while a music start such as PlaySound(2001, 3, 1) is
    // skipped.
    for (const KitCall& c : CallsNamed(calls, "PlaySound"))
        if (c.args.size() == 3 && c.args[1] == 1 && c.args[2] == 1 && c.args[0] >= FAKE_SOUND &&
            c.args[0] < FAKE_SOUND + SOUND_SLOTS)
            slots.push_back(static_cast<int>(c.args[0] - FAKE_SOUND));
    return slots;
}

std::vector<KitCall> AllTracksStopped() {
    std::vector<KitCall> calls;
    for (int i = 0; i < FAKE_TRACKS; ++i) calls.push_back(KitCall{"StopSound", {FAKE_BGM + i}, ""});
    return calls;
}

void GameTest::SetUp() {
    KitUseHeadless();
    // A fatal failure here stops SetUp, and gtest then does not run the test body.
    ASSERT_EQ(KitInit(), 0);
    UseFakeAssets();
    // Drops the calls that init recorded, so each test's record starts empty.
    KitTakeRecordedCalls();
}

void GameTest::TearDown() {
    // A test may leave draw recording on, so it is switched off before the kit ends.
    KitRecordDrawCalls(false);
    KitTakeRecordedCalls();
    KitEnd();
}
