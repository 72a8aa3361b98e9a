// The battle's phase machine, step settling, hit ranges and judging.
#include "fighters/attack_table.h"
#include "tests/scenes/scene_fixture.h"

namespace {

constexpr int32_t CELL_TAKASHI = CellOf(&CHARA_TAKASHI);
constexpr int32_t CELL_WANG = CellOf(&CHARA_WANG);
constexpr int32_t CELL_HECKLER = CellOf(&CHARA_HECKLER);

// Rows index the attack table; the damage and reach in these comments are what the hit and
// knock-out tests below rely on, for example 1800 - 450 after one jaku.
constexpr int32_t ROW_TAKASHI_JAKU = 0;  // 450 damage, reach 1
constexpr int32_t ROW_TAKASHI_KYOU = 1;  // 900 damage, reach 2
constexpr int32_t ROW_COX_KYOU = 31;     // reach 6

class BattleTest : public SceneTest {
protected:
    // Leaves the match in PHASE_INTRO with phaseTime -1; the first Frame moves it to 0.
    void Start(int32_t cell1P = CELL_TAKASHI, int32_t cell2P = CELL_TAKASHI, int32_t stage = 0) {
        game.scene = SCENE_BATTLE;
        SetUpMatch(game, cell1P, cell2P, stage);
    }

    // Keys not listed are released, so an empty list is a frame with nothing held.
    void Frame(std::initializer_list<int> keys = {}) {
        HoldKeys(keys);
        UpdateBattle(game);
    }

    // The intro runs phase frames 0..180; the last of them starts the fight.
    void RunIntro() {
        // 181 calls: the first takes phaseTime from -1 to 0, and the 181st reaches frame 180,
        // where the phase becomes FIGHT.
        for (int i = 0; i <= 180; ++i) Frame();
        ASSERT_EQ(game.battle.phase, PHASE_FIGHT);
    }

    void StartFighting(int32_t cell1P = CELL_TAKASHI, int32_t cell2P = CELL_TAKASHI, int32_t stage = 0) {
        Start(cell1P, cell2P, stage);
        RunIntro();
    }

    PLAYER& P1() { return game.battle.player1; }
    PLAYER& P2() { return game.battle.player2; }
};

TEST_F(BattleTest, EachCellCreatesItsCharacterAndTheRandomCellNeverItself) {
    // Both players get the same cell, so each cell is checked for both sides in one setup.
    for (int32_t cell = 0; cell < GRID_CELLS; ++cell) {
        if (cell == RANDOM_CELL) continue;
        SetUpMatch(game, cell, cell, 0);
        EXPECT_STREQ(game.battle.player1.Name(), NameOnCell(cell));
        EXPECT_STREQ(game.battle.player2.Name(), NameOnCell(cell));
    }
    // Player 1's pick comes first, then player 2's, each over the twelve characters.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        // A second generator with the same seed replays SetUpMatch's draws. A draw at or past
        // RANDOM_CELL is shifted up by one cell, so twelve draws cover every cell except the
        // random one.
        RANDOM expected;
        RandSeed(expected, seed);
        const int32_t k1 = RandRange(expected, 0, 11);
        const int32_t k2 = RandRange(expected, 0, 11);
        RandSeed(game.random, seed);
        SetUpMatch(game, RANDOM_CELL, RANDOM_CELL, 0);
        EXPECT_STREQ(game.battle.player1.Name(), NameOnCell(k1 < RANDOM_CELL ? k1 : k1 + 1));
        EXPECT_STREQ(game.battle.player2.Name(), NameOnCell(k2 < RANDOM_CELL ? k2 : k2 + 1));
    }
}

// With player 2 on a fixed cell, only player 1's character draw comes before the stage draw over
// 0..3, so the second value of the replayed sequence is the stage.
TEST_F(BattleTest, TheRandomStageRowPicksAStageAfterTheFighters) {
    SetUpMatch(game, CELL_TAKASHI, CELL_WANG, 2);
    EXPECT_EQ(game.battle.stage.index, 2);
    RANDOM expected;
    RandSeed(expected, 99);
    const int32_t k1 = RandRange(expected, 0, 11);
    const int32_t stage = RandRange(expected, 0, 3);
    RandSeed(game.random, 99);
    SetUpMatch(game, RANDOM_CELL, CELL_WANG, STAGE_RANDOM);
    EXPECT_STREQ(game.battle.player1.Name(), NameOnCell(k1 < RANDOM_CELL ? k1 : k1 + 1));
    EXPECT_EQ(game.battle.stage.index, stage);
}

// During the intro both fighters are frozen and take no damage; the first Frame starts both the
// phase clock and player 1's state clock at 0.
TEST_F(BattleTest, StartMatchSetsUpRoundOneWithFrozenFighters) {
    Start();
    EXPECT_EQ(game.battle.phase, PHASE_INTRO);
    EXPECT_EQ(game.battle.phaseTime, -1);
    EXPECT_EQ(game.battle.round, 1);
    EXPECT_EQ(game.battle.roundTimer, ROUND_FRAMES);
    EXPECT_EQ(P1().pos, 0);
    EXPECT_EQ(P2().pos, 3);
    EXPECT_EQ(P2().side, SIDE_2P);
    EXPECT_TRUE(P1().frozen && P2().frozen && P1().noDamage && P2().noDamage);
    Frame();
    EXPECT_EQ(game.battle.phaseTime, 0);
    EXPECT_EQ(P1().stateTime, 0);
}

// After 180 frames phaseTime is 179 and the intro still holds; the 181st frame starts the fight
// with phaseTime 0 and a full timer, and the countdown only begins on the frame after.
TEST_F(BattleTest, IntroReleasesTheFightersOnItsFrame180) {
    Start();
    for (int i = 0; i < 180; ++i) Frame();
    EXPECT_EQ(game.battle.phase, PHASE_INTRO);
    EXPECT_EQ(game.battle.phaseTime, 179);
    EXPECT_TRUE(P1().frozen);
    Frame();
    EXPECT_EQ(game.battle.phase, PHASE_FIGHT);
    EXPECT_EQ(game.battle.phaseTime, 0);
    EXPECT_EQ(game.battle.roundTimer, ROUND_FRAMES);
    EXPECT_FALSE(P1().frozen || P2().frozen || P1().noDamage || P2().noDamage);
    Frame();
    EXPECT_EQ(game.battle.roundTimer, ROUND_FRAMES - 1);
}

// A press is buffered only from intro frame 170 on, and is carried out as the fight starts.
TEST_F(BattleTest, IntroKeysFromFrame170AreCarriedOutOnTheFirstFightFrame) {
    struct Case {
        int32_t pressedOn;
        int32_t state1P, state2P;
    };
    const Case cases[] = {
        {160, STATE_IDLE, STATE_IDLE},         {169, STATE_IDLE, STATE_IDLE},
        {170, STATE_JAKU, STATE_FORWARD_STEP}, {175, STATE_JAKU, STATE_FORWARD_STEP},
        {180, STATE_JAKU, STATE_FORWARD_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressedOn);
        Start();
        // Frame advances phaseTime before acting, so the keys are held on the call that turns
        // phaseTime into pressedOn. KEY_W is player 1's jaku and KEY_LEFT is player 2's forward
        // step.
        while (game.battle.phase == PHASE_INTRO) {
            if (game.battle.phaseTime + 1 == c.pressedOn)
                Frame({KEY_W, KEY_LEFT});
            else
                Frame();
        }
        // The loop stops on the first fight frame, so the buffered press must already be carried
        // out on that frame.
        EXPECT_EQ(game.battle.phaseTime, 0);
        EXPECT_EQ(P1().state, c.state1P);
        EXPECT_EQ(P2().state, c.state2P);
        // A forward step carries player 2 from 3 to 2; without a step it stays on 3.
        EXPECT_EQ(P2().pos, c.state2P == STATE_FORWARD_STEP ? 2 : 3);
    }
}

// Steps that leave the stage or reach the other fighter are undone; the step itself stays.
TEST_F(BattleTest, StepsAreUndoneAtTheStageEdgesAndAtTheOtherFighter) {
    struct Case {
        const char* what;
        int32_t stage, cell1P, pos1, pos2;
        std::initializer_list<int> keys;
        int32_t end1, end2;
    };
    // KEY_A and KEY_D step player 1 left and right, KEY_LEFT and KEY_RIGHT step player 2; stage 3
    // runs at least from -4 to 7. In "two passes on stage 0", player 2's step from 4 to 5 leaves
    // the stage and is undone, and that leaves player 1's step from 3 onto 4 landing on player 2,
    // so it is undone too. For Heckler, KEY_S adds a stepping kyou to the step; blocked at 2, it
    // ends one cell short.
    const Case cases[] = {
        {"1P steps off the left edge", 0, CELL_TAKASHI, -1, 3, {KEY_A}, -1, 3},
        {"2P steps off the right edge", 0, CELL_TAKASHI, 0, 4, {KEY_RIGHT}, 0, 4},
        {"1P steps to the left edge", 0, CELL_TAKASHI, 0, 3, {KEY_A}, -1, 3},
        {"wider stage, 1P at its edge", 3, CELL_TAKASHI, -4, 3, {KEY_A}, -4, 3},
        {"wider stage, 2P to its edge", 3, CELL_TAKASHI, 0, 6, {KEY_RIGHT}, 0, 7},
        {"1P onto a standing 2P", 0, CELL_TAKASHI, 2, 3, {KEY_D}, 2, 3},
        {"both into one cell", 0, CELL_TAKASHI, 1, 3, {KEY_D, KEY_LEFT}, 1, 3},
        {"both pass each other", 0, CELL_TAKASHI, 1, 2, {KEY_D, KEY_LEFT}, 1, 2},
        {"both step the same way", 0, CELL_TAKASHI, 1, 2, {KEY_D, KEY_RIGHT}, 2, 3},
        {"two passes on stage 0", 0, CELL_TAKASHI, 3, 4, {KEY_D, KEY_RIGHT}, 3, 4},
        {"step and stepping kyou, room for both", 0, CELL_HECKLER, 0, 3, {KEY_D, KEY_S}, 2, 3},
        {"step and stepping kyou, one cell undone", 0, CELL_HECKLER, 0, 2, {KEY_D, KEY_S}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFighting(c.cell1P, CELL_TAKASHI, c.stage);
        // Positions are set after the intro, so each case starts from its own cells rather than
        // the match's start cells.
        P1().pos = c.pos1;
        P2().pos = c.pos2;
        Frame(c.keys);
        EXPECT_EQ(P1().pos, c.end1);
        EXPECT_EQ(P2().pos, c.end2);
    }
}

// Player 1 hits the cells [pos + 1, pos + reach], player 2 [pos - reach, pos - 1].
TEST_F(BattleTest, AttacksReachTheCellsInFrontOfTheAttacker) {
    struct Case {
        bool byPlayer1;
        int32_t row, attackerPos, victimPos;
        bool hits;
    };
    // Stage 3 is used so that cells such as -2 and 5 lie on the stage. Cox's kyou with reach 6
    // from -1 covers 0..5 and hits 5; from -2 it covers -1..4 and misses.
    const Case cases[] = {
        {true, ROW_TAKASHI_KYOU, 0, 1, true},  {true, ROW_TAKASHI_KYOU, 0, 2, true},
        {true, ROW_TAKASHI_KYOU, 0, 3, false}, {true, ROW_TAKASHI_JAKU, 0, 1, true},
        {true, ROW_TAKASHI_JAKU, 0, 2, false}, {true, ROW_COX_KYOU, -1, 5, true},
        {true, ROW_COX_KYOU, -2, 5, false},    {false, ROW_TAKASHI_KYOU, 3, 2, true},
        {false, ROW_TAKASHI_KYOU, 3, 1, true}, {false, ROW_TAKASHI_KYOU, 3, 0, false},
        {false, ROW_TAKASHI_JAKU, 3, 2, true}, {false, ROW_TAKASHI_JAKU, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.byPlayer1 ? "1P" : "2P") << " row " << c.row << " from "
                                          << c.attackerPos << " on " << c.victimPos);
        StartFighting(CELL_TAKASHI, CELL_TAKASHI, 3);
        PLAYER& attacker = c.byPlayer1 ? P1() : P2();
        PLAYER& victim = c.byPlayer1 ? P2() : P1();
        attacker.pos = c.attackerPos;
        victim.pos = c.victimPos;
        // Setting attackId directly stands for an announced attack; one Frame resolves it and
        // clears it to -1 whether it hit or missed.
        attacker.attackId = c.row;
        Frame();
        EXPECT_EQ(attacker.attackId, -1);
        // A hit takes exactly the row's damage from a full bar; a miss leaves it at MaxHp.
        EXPECT_EQ(victim.hp, c.hits ? victim.MaxHp() - AttackRow(c.row).damage : victim.MaxHp());
        EXPECT_EQ(victim.state, c.hits ? AttackRow(c.row).reaction : STATE_IDLE);
    }
}

// On cells 1 and 2 each jaku, with reach 1, covers the other fighter's cell. Neither hit cancels
// the other, both fall down, and with 1350 left each the fight goes on.
TEST_F(BattleTest, AttacksAnnouncedInOneFrameBothLand) {
    StartFighting();
    P1().pos = 1;
    P2().pos = 2;
    P1().attackId = ROW_TAKASHI_JAKU;
    P2().attackId = ROW_TAKASHI_JAKU;
    Frame();
    EXPECT_EQ(P1().hp, 1800 - 450);
    EXPECT_EQ(P2().hp, 1800 - 450);
    EXPECT_EQ(P1().state, STATE_DOWN);
    EXPECT_EQ(P2().state, STATE_DOWN);
    EXPECT_EQ(game.battle.phase, PHASE_FIGHT);
}

// 450 hit points against 450 damage empties both bars in the same frame; both sides then get a win
// instead of one winner.
TEST_F(BattleTest, ATradeThatEmptiesBothBarsIsADoubleKnockOutWithAWinEach) {
    StartFighting();
    P1().pos = 1;
    P2().pos = 2;
    P1().hp = P2().hp = 450;
    P1().attackId = P2().attackId = ROW_TAKASHI_JAKU;
    Frame();
    EXPECT_EQ(game.battle.phase, PHASE_DOUBLE_KO);
    EXPECT_EQ(game.battle.phaseTime, 0);
    EXPECT_EQ(game.battle.wins1, 1);
    EXPECT_EQ(game.battle.wins2, 1);
}

TEST_F(BattleTest, AKnockOutGivesTheRoundToTheOtherPlayer) {
    // Runs the same knock-out once in each direction to check that the win goes to the side left
    // standing.
    for (bool player1Falls : {true, false}) {
        StartFighting();
        P1().pos = 1;
        P2().pos = 2;
        (player1Falls ? P1() : P2()).hp = 450;
        (player1Falls ? P2() : P1()).attackId = ROW_TAKASHI_JAKU;
        Frame();
        EXPECT_EQ(game.battle.phase, PHASE_KO);
        EXPECT_EQ(game.battle.wins1, player1Falls ? 0 : 1);
        EXPECT_EQ(game.battle.wins2, player1Falls ? 1 : 0);
        // After a knock-out the hits still hurt.
        EXPECT_FALSE(P1().noDamage || P2().noDamage);
    }
}

// With the timer at 1, this frame brings it to 0 in the same update as the knock-out; the result
// is judged as a knock-out, not a time-up.
TEST_F(BattleTest, AKnockOutInTheFrameTimeRunsOutCountsAsAKnockOut) {
    StartFighting();
    game.battle.roundTimer = 1;
    P1().pos = 1;
    P2().pos = 2;
    P2().hp = 450;
    P1().attackId = ROW_TAKASHI_JAKU;
    Frame();
    EXPECT_EQ(game.battle.roundTimer, 0);
    EXPECT_EQ(game.battle.phase, PHASE_KO);
    EXPECT_EQ(game.battle.wins1, 1);
    EXPECT_EQ(game.battle.wins2, 0);
}

// Time-up compares each fighter's share of its own maximum, in double precision.
TEST_F(BattleTest, TimeUpGoesToTheLargerShareAndToBothOnEqualShares) {
    struct Case {
        int32_t hp1, hp2;  // of 1800 (TAKASHI) and 1350 (WANG)
        int32_t wins1, wins2;
    };
    // 900/1800 and 675/1350 are both exactly one half, so each side gets a win; one hit point more
    // on either side breaks the tie.
    const Case cases[] = {
        {900, 675, 1, 1},   {901, 675, 1, 0},   {900, 676, 0, 1},
        {1800, 1350, 1, 1}, {1799, 1349, 1, 0},  // 99.94 % against 99.93 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hp1 << " vs " << c.hp2);
        StartFighting(CELL_TAKASHI, CELL_WANG);
        P1().hp = c.hp1;
        P2().hp = c.hp2;
        // Two frames: the first leaves the timer at 1 and the fight running, the second reaches 0
        // and judges the round.
        game.battle.roundTimer = 2;
        Frame();
        EXPECT_EQ(game.battle.phase, PHASE_FIGHT);
        Frame();
        EXPECT_EQ(game.battle.phase, PHASE_TIME_UP);
        EXPECT_EQ(game.battle.phaseTime, 0);
        EXPECT_EQ(game.battle.wins1, c.wins1);
        EXPECT_EQ(game.battle.wins2, c.wins2);
        // After time-up neither fighter can be hurt, unlike after a knock-out.
        EXPECT_TRUE(P1().noDamage && P2().noDamage);
    }
}

// Each ending phase lasts its frames; then the next round, the match end or the title.
TEST_F(BattleTest, EndingPhasesLastTheirFramesAndThenMoveOn) {
    struct Case {
        int32_t phase, frames, wins1, wins2;
        int32_t nextPhase;  // -1: back to the title
    };
    const Case cases[] = {
        {PHASE_KO, 120, 1, 0, PHASE_INTRO},
        {PHASE_DOUBLE_KO, 240, 1, 1, PHASE_INTRO},
        {PHASE_TIME_UP, 240, 2, 1, PHASE_INTRO},
        {PHASE_KO, 120, 5, 2, PHASE_MATCH_END},
        {PHASE_DOUBLE_KO, 240, 5, 5, PHASE_MATCH_END},
        {PHASE_TIME_UP, 240, 4, 5, PHASE_MATCH_END},
        {PHASE_MATCH_END, 240, 5, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << c.phase << " at " << c.wins1 << "-" << c.wins2);
        // Position, hit points, round and timer are moved away from a fresh round's values, so a
        // new intro must visibly reset them, and a match end must visibly keep them.
        StartFighting();
        P1().pos = 1;
        P1().hp = 100;
        game.battle.round = 4;
        game.battle.roundTimer = 700;
        game.battle.phase = c.phase;
        game.battle.phaseTime = 0;
        game.battle.wins1 = c.wins1;
        game.battle.wins2 = c.wins2;
        // Empties the recorded calls so that only the calls made by the ending phase are compared
        // with AllTracksStopped.
        KitTakeRecordedCalls();
        // phaseTime starts at 0, so frames - 1 more updates keep the phase; for a KO, 119 frames
        // stay in the KO and the 120th moves on. The cases move to the match end once either side
        // has 5 wins, as in 5-2 or 4-5, and back to an intro otherwise.
        for (int i = 1; i < c.frames; ++i) Frame();
        EXPECT_EQ(game.battle.phase, c.phase);
        EXPECT_EQ(game.scene, SCENE_BATTLE);
        Frame();
        if (c.nextPhase == -1) {
            EXPECT_EQ(game.scene, SCENE_TITLE);
            EXPECT_EQ(KitTakeRecordedCalls(), AllTracksStopped());
        } else if (c.nextPhase == PHASE_INTRO) {
            EXPECT_EQ(game.battle.phase, PHASE_INTRO);
            EXPECT_EQ(game.battle.phaseTime, -1);
            EXPECT_EQ(game.battle.round, 5);
            EXPECT_EQ(game.battle.roundTimer, ROUND_FRAMES);
            EXPECT_EQ(P1().pos, 0);
            EXPECT_EQ(P1().hp, P1().MaxHp());
            EXPECT_TRUE(P1().frozen && P2().frozen);
        } else {
            EXPECT_EQ(game.battle.phase, PHASE_MATCH_END);
            EXPECT_EQ(game.battle.phaseTime, 0);
            // Moving to the match end keeps the round and the hit points, and makes both fighters
            // immune.
            EXPECT_EQ(game.battle.round, 4);
            EXPECT_EQ(P1().hp, 100);
            EXPECT_TRUE(P1().noDamage && P2().noDamage);
        }
    }
}

TEST_F(BattleTest, ADoubleKnockOutFromFourWinsEachEndsTheMatchInADraw) {
    struct Case {
        int32_t wins1, wins2;
    };
    // From 4-4 the double knock-out gives 5-5, and from 4-3 it gives 5-4; both reach the match end
    // after the hit frame plus the 240-frame ending.
    for (const Case& c : {Case{4, 4}, Case{4, 3}}) {
        StartFighting();
        game.battle.wins1 = c.wins1;
        game.battle.wins2 = c.wins2;
        P1().pos = 1;
        P2().pos = 2;
        P1().hp = P2().hp = 450;
        P1().attackId = P2().attackId = ROW_TAKASHI_JAKU;
        Frame();
        for (int i = 0; i < 240; ++i) Frame();
        EXPECT_EQ(game.battle.phase, PHASE_MATCH_END);
        EXPECT_EQ(game.battle.wins1, 5);
        EXPECT_EQ(game.battle.wins2, c.wins2 + 1);
    }
}

TEST_F(BattleTest, RLeavesForTheTitleInEveryPhase) {
    // Walks every phase value from the intro to the match end; Start sets up the fighters and the
    // phase is then overwritten.
    for (int32_t phase = PHASE_INTRO; phase <= PHASE_MATCH_END; ++phase) {
        SCOPED_TRACE(phase);
        Start();
        game.scene = SCENE_BATTLE;
        game.battle.phase = phase;
        game.battle.phaseTime = 10;
        HoldKeys({});  // R let go since the previous case
        KitTakeRecordedCalls();
        Frame({KEY_R});
        EXPECT_EQ(game.scene, SCENE_TITLE);
        // Leaving for the title changes the scene only; the battle keeps its phase, and both
        // fighters still exist.
        EXPECT_EQ(game.battle.phase, phase);
        EXPECT_EQ(KitTakeRecordedCalls(), AllTracksStopped());
        ASSERT_TRUE(game.battle.player1.Exists() && game.battle.player2.Exists());
    }
}

TEST_F(BattleTest, HeldRDoesNotLeave) {
    StartFighting();
    // Marks R as already down in the key state, so holding it on this frame is no fresh press and
    // the battle stays.
    game.keys.keyNow[KEY_R] = 1;
    Frame({KEY_R});
    EXPECT_EQ(game.scene, SCENE_BATTLE);
}

}  // namespace
