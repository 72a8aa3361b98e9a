#pragma once
// Shared by the fighter tests: the roster, scripted key presses, and fake
// sound and picture handles whose value tells the slot they came from.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/keyboard.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "fighters/characters.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace fighter_test {

constexpr int32_t SOUND_HANDLE_BASE = 7000;
constexpr int32_t IMAGE_HANDLE_BASE = 9000;

using MAKER = std::unique_ptr<PLAYER> (*)();

template <class T>
std::unique_ptr<PLAYER> Make() {
    return std::make_unique<T>();
}

// The roster in ATTACK_TABLE order: character n owns rows 3n to 3n + 2.
struct CHARACTER_CASE {
    const char* name;
    MAKER make;
};
inline const CHARACTER_CASE ROSTER[] = {
    {"TAKASHI", Make<CHARA_TAKASHI>}, {"KENTA", Make<CHARA_KENTA>},
    {"JOHNSON", Make<CHARA_JOHNSON>}, {"GARCIA", Make<CHARA_GARCIA>},
    {"WANG", Make<CHARA_WANG>},       {"LYNDEM", Make<CHARA_LYNDEM>},
    {"NGUYEN", Make<CHARA_NGUYEN>},   {"YUKO", Make<CHARA_YUKO>},
    {"HECKLER", Make<CHARA_HECKLER>}, {"ICHI", Make<CHARA_ICHI>},
    {"COX", Make<CHARA_COX>},         {"MICHAEL", Make<CHARA_MICHAEL>},
};
constexpr int ROSTER_SIZE = 12;

// Keys pressed in this frame: each listed key goes down now, every other key
// is up now and was up before.
inline void Press(std::initializer_list<int> keys) {
    std::memset(keyNow, 0, sizeof keyNow);
    std::memset(keyPrev, 0, sizeof keyPrev);
    for (int k : keys) keyNow[k] = 1;
}

// One frame of the fighter with these presses, as the battle runs it (the
// battle takes the announced attack and clears it). Returns that attack.
inline int32_t Frame(PLAYER& fighter, std::initializer_list<int> keys = {}) {
    Press(keys);
    fighter.Update();
    const int32_t announced = fighter.attackId;
    fighter.attackId = -1;
    return announced;
}

// A fighter of the class, initialised for the side and released for the fight.
inline std::unique_ptr<PLAYER> Fighting(MAKER make, uint8_t side) {
    std::unique_ptr<PLAYER> fighter = make();
    fighter->Init(side);
    fighter->frozen = 0;
    fighter->noDamage = 0;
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
        slots.push_back(static_cast<int>(call.args.at(0) - SOUND_HANDLE_BASE));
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
        for (int slot = 0; slot < SOUND_SLOTS; ++slot) SOUND_BANK[slot] = SOUND_HANDLE_BASE + slot;
        for (int slot = 0; slot < IMAGE_SLOTS; ++slot) IMAGE_BANK[slot] = IMAGE_HANDLE_BASE + slot;
        Press({});
        KitRecordDrawCalls(false);
        KitTakeRecordedCalls();
    }
};

}  // namespace fighter_test
