#pragma once
// Shared by the fighter tests: fighters of any character, scripted key
// presses, and the fake sound and picture handles whose value tells the slot
// they came from.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/keyboard.h"
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/game_fixture.h"

namespace fighter_test {

// The keys the fighters of these tests read.
inline KEYBOARD keys;

inline PLAYER FighterOf(const CHARACTER& character) { return PLAYER(RowOf(&character)); }

// Keys pressed in this frame: each listed key goes down now, every other key
// is up now and was up before.
inline void Press(std::initializer_list<int> down) {
    keys = KEYBOARD{};
    for (int k : down) keys.keyNow[k] = 1;
}

// One frame of the fighter with these presses, as the battle runs it (the
// battle takes the announced attack and clears it). Returns that attack.
inline int32_t Frame(PLAYER& fighter, std::initializer_list<int> down = {}) {
    Press(down);
    fighter.Update(keys);
    const int32_t announced = fighter.attackId;
    fighter.attackId = -1;
    return announced;
}

// A fighter of the character, initialised for the side and released for the fight.
inline PLAYER Fighting(const CHARACTER& character, uint8_t side) {
    PLAYER fighter = FighterOf(character);
    fighter.Init(side);
    fighter.frozen = 0;
    fighter.noDamage = 0;
    return fighter;
}

// Sound bank slots played since the last call, in order, each checked to be
// played once from the top.
inline std::vector<int> PlayedSounds() {
    std::vector<int> slots;
    for (const KitCall& call : KitTakeRecordedCalls()) {
        if (call.op != "PlaySound") continue;
        EXPECT_EQ(call.args.at(1), 1) << "played once";
        EXPECT_EQ(call.args.at(2), 1) << "from the top";
        slots.push_back(static_cast<int>(call.args.at(0) - FAKE_SOUND));
    }
    return slots;
}

// Headless kit, fake handles in every bank slot, no keys down.
class FighterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        KitUseHeadless();
        ASSERT_EQ(KitInit(), 0);
    }
    static void TearDownTestSuite() { KitEnd(); }

    void SetUp() override {
        UseFakeAssets();
        Press({});
        KitRecordDrawCalls(false);
        KitTakeRecordedCalls();
    }
};

}  // namespace fighter_test
