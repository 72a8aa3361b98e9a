// A whole game on the headless kit: title, select, a match of five rounds, and
// back to the title, driven by keys that a script presses pass by pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/game_state.h"
#include "app/shell.h"
#include "platform/headless.h"

namespace {

constexpr int32_t CELL_GARCIA = CellOf(&CHARA_GARCIA);    // kyou: 1800 damage, reach 2
constexpr int32_t CELL_TAKASHI = CellOf(&CHARA_TAKASHI);  // 1800 hit points: one kyou knocks it out
constexpr int32_t STAGE_HITOGOMI = 0;
constexpr int TITLE_PASSES = 40;  // the title shows a while before W goes down
constexpr int MAX_PASSES = 20000;

template <class T>
void AppendChange(std::vector<T>& seen, T value) {
    if (seen.empty() || seen.back() != value) seen.push_back(value);
}

// What a player would press on this pass to get a Garcia against a Takashi and
// knock it out round after round. Keys go down on odd passes only, so that
// every press is a fresh one.
void ScriptKeys(int pass, const GAME_STATE& game, uint8_t keys[256]) {
    if (pass % 2 == 0) return;
    switch (game.scene) {
        case SCENE_TITLE: keys[KEY_W] = pass > TITLE_PASSES; break;
        case SCENE_SELECT: {
            const SELECT_MENU_RECORD& menu = game.select;
            if (menu.phase == SELECT_PHASE_CHARA) {
                if (!menu.decided1P) keys[menu.cursor1P == CELL_GARCIA ? KEY_W : KEY_A] = 1;
                if (!menu.decided2P) keys[menu.cursor2P == CELL_TAKASHI ? KEY_UP : KEY_LEFT] = 1;
            } else {
                keys[menu.stageCursor == STAGE_HITOGOMI ? KEY_W : KEY_D] = 1;
            }
            break;
        }
        case SCENE_BATTLE: {
            const PLAYER& p1 = game.battle.player1;
            const bool free = p1.state == STATE_IDLE || p1.state == STATE_FORWARD_STEP;
            if (game.battle.phase == PHASE_FIGHT && free) keys[p1.pos < 1 ? KEY_D : KEY_S] = 1;
            break;
        }
    }
}

TEST(WholeMatch, FromTheTitleThroughAMatchAndBackToTheTitle) {
    int pass = 0;
    bool backAtTitle = false;
    std::vector<int32_t> scenes;
    std::vector<int32_t> phases;
    int32_t wins1 = -1, wins2 = -1, rounds = -1;
    int redWinFrames = 0;

    uint8_t pressed[256] = {};
    RUN_WATCH watch;
    watch.beforePass = [&](const GAME_STATE& game) {
        ++pass;
        std::fill(std::begin(pressed), std::end(pressed), 0);
        if (backAtTitle || pass > MAX_PASSES)
            pressed[KEY_ESCAPE] = 1;
        else
            ScriptKeys(pass, game, pressed);
    };
    watch.afterPass = [&](const GAME_STATE& game) {
        AppendChange(scenes, game.scene);
        if (game.scene == SCENE_BATTLE) {
            AppendChange(phases, game.battle.phase);
            wins1 = game.battle.wins1;
            wins2 = game.battle.wins2;
            rounds = game.battle.round;
        }
        for (const KitCall& c : KitTakeRecordedCalls())
            if (c.op == "DrawString" && c.text == "RED WIN") ++redWinFrames;
        if (game.scene == SCENE_TITLE && scenes.size() > 1) backAtTitle = true;
    };
    KitUseHeadless();
    KitSetKeySource([&](uint8_t keys[256]) { std::copy(std::begin(pressed), std::end(pressed), keys); });
    KitRecordDrawCalls(true);

    const char* argv[] = {"drumash"};
    const int status = RunGame(1, argv, 1u, watch);

    KitSetKeySource(nullptr);
    KitRecordDrawCalls(false);
    KitTakeRecordedCalls();

    EXPECT_EQ(status, 0);
    EXPECT_LT(pass, MAX_PASSES);
    EXPECT_EQ(scenes, (std::vector<int32_t>{SCENE_TITLE, SCENE_SELECT, SCENE_BATTLE, SCENE_TITLE}));
    std::vector<int32_t> expectedPhases;
    for (int round = 0; round < 5; ++round)
        for (int32_t phase : {PHASE_INTRO, PHASE_FIGHT, PHASE_KO}) expectedPhases.push_back(phase);
    expectedPhases.push_back(PHASE_MATCH_END);
    EXPECT_EQ(phases, expectedPhases);
    EXPECT_EQ(wins1, 5);
    EXPECT_EQ(wins2, 0);
    EXPECT_EQ(rounds, 5);
    // The result stays up for the whole match end: its 240 frames and the
    // frame that hands over to the title.
    EXPECT_EQ(redWinFrames, 241);
}

}  // namespace
