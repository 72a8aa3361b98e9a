#pragma once
// Shared set-up of the tests that run the game's own code on a game state:
// the headless kit, fake handles in every asset slot (so that every
// recorded call shows its slot), and keyboard snapshots.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/game_state.h"
#include "platform/headless.h"
#include "tests/support/kit_calls.h"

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

// Puts the fake handles into every picture, sound, music and font slot.
void UseFakeAssets();

// One keyboard snapshot in which exactly `keys` are down, as a pass takes it.
void HoldKeys(KEYBOARD& keyboard, std::initializer_list<int> keys);

// The sound bank slots played once from the top, in order.
std::vector<int> EffectSlots(const std::vector<KitCall>& calls);

// The audio record that stopping all music leaves: every track, in list order.
std::vector<KitCall> AllTracksStopped();

// A started headless kit with the fake assets, and a fresh game state.
class GameTest : public ::testing::Test {
protected:
    static constexpr uint32_t TEST_SEED = 12345;

    void SetUp() override;
    void TearDown() override;

    GAME_STATE game = NewGameState(TEST_SEED);
};
