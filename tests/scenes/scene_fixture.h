#pragma once
// Shared set-up of the scene tests: the headless kit, fresh scene records,
// fake handles that make every recorded call show its slot, and key frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/keyboard.h"
#include "app/random.h"
#include "app/shell.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/select.h"

// Handles no loader ever gives out; the kit records calls on them and does nothing else.
constexpr int32_t FAKE_SOUND = 1000;
constexpr int32_t FAKE_BGM = 2000;
constexpr int32_t FAKE_IMAGE = 3000;
constexpr int32_t FAKE_BG = 4000;
constexpr int32_t FAKE_FONT16 = 5016;
constexpr int32_t FAKE_FONT20 = 5020;
constexpr int32_t FAKE_FONT40 = 5040;
constexpr int32_t FAKE_FONT80 = 5080;
constexpr int32_t FAKE_TRACKS = 3;

constexpr uint32_t TEST_SEED = 12345;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseHeadless();
        ASSERT_EQ(KitInit(), 0);
        for (int i = 0; i < SOUND_SLOTS; ++i) SOUND_BANK[i] = FAKE_SOUND + i;
        for (int i = 0; i < BGM_MAX; ++i) BGM_LIST[i] = i < FAKE_TRACKS ? FAKE_BGM + i : -1;
        bgmCount = FAKE_TRACKS;
        for (int i = 0; i < IMAGE_SLOTS; ++i) IMAGE_BANK[i] = FAKE_IMAGE + i;
        for (int i = 0; i < STAGE_COUNT; ++i) BG_IMAGES[i] = FAKE_BG + i;
        font16 = FAKE_FONT16;
        font20 = FAKE_FONT20;
        font40 = FAKE_FONT40;
        font80 = FAKE_FONT80;
        std::memset(keyNow, 0, sizeof keyNow);
        std::memset(keyPrev, 0, sizeof keyPrev);
        frameCount = 0;
        scene = SCENE_TITLE;
        RandSeed(TEST_SEED);
        BATTLE = std::make_unique<BATTLE_RECORD>();
        SELECT_MENU = std::make_unique<SELECT_MENU_RECORD>();
        KitTakeRecordedCalls();
    }

    void TearDown() override {
        KitRecordDrawCalls(false);
        KitTakeRecordedCalls();
        BATTLE.reset();
        SELECT_MENU.reset();
        KitEnd();
    }
};

// One keyboard snapshot in which exactly `keys` are down, as the main loop takes it.
inline void HoldKeys(std::initializer_list<int> keys) {
    std::memcpy(keyPrev, keyNow, sizeof keyNow);
    std::memset(keyNow, 0, sizeof keyNow);
    for (int k : keys) keyNow[k] = 1;
}

inline std::vector<KitCall> CallsNamed(const std::vector<KitCall>& calls, const std::string& op) {
    std::vector<KitCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [&](const KitCall& c) { return c.op == op; });
    return out;
}

// The sound bank slots played once, in order.
inline std::vector<int> EffectSlots(const std::vector<KitCall>& calls) {
    std::vector<int> slots;
    for (const KitCall& c : CallsNamed(calls, "PlaySound"))
        if (c.args.size() == 3 && c.args[1] == 1 && c.args[2] == 1 && c.args[0] >= FAKE_SOUND &&
            c.args[0] < FAKE_SOUND + SOUND_SLOTS)
            slots.push_back(static_cast<int>(c.args[0] - FAKE_SOUND));
    return slots;
}

// The audio record a StopAllBgm leaves: every track stopped, in list order.
inline std::vector<KitCall> AllTracksStopped() {
    std::vector<KitCall> calls;
    for (int i = 0; i < FAKE_TRACKS; ++i) calls.push_back(KitCall{"StopSound", {FAKE_BGM + i}, ""});
    return calls;
}

inline bool operator==(const KitCall& a, const KitCall& b) {
    return a.op == b.op && a.args == b.args && a.text == b.text;
}

inline std::ostream& operator<<(std::ostream& os, const KitCall& c) {
    os << c.op << "(";
    for (size_t i = 0; i < c.args.size(); ++i) os << (i ? ", " : "") << c.args[i];
    return os << ") \"" << c.text << "\"";
}
