// The fighter core: Init, the frozen fighter, the idle input and steps, the
// command buffer, knock-downs and the trailing hit-point bar.
#include "tests/fighters/fighter_fixture.h"

namespace fighter_test {
namespace {

using Core = FighterTest;

// Each fighter is first dirtied: it runs a frame and every field a fight changes gets a value Init
// must overwrite, so the checks prove a reset rather than leftovers. Only SIDE_1P starts at cell
// 0; any other side value, including 7 and 0, starts at cell 3.
TEST_F(Core, InitResetsEveryFieldForEitherSide) {
    struct Case {
        uint8_t side;
        int32_t pos;
    };
    const Case cases[] = {{SIDE_1P, 0}, {SIDE_2P, 3}, {7, 3}, {0, 3}};
    for (const Case& c : cases) {
        PLAYER fighter = FighterOf(CHARA_GARCIA);
        fighter.Init(SIDE_1P);
        Frame(fighter, {KEY_S});
        fighter.command = COMMAND_KYOU;
        fighter.special = SPECIAL_SPENT;
        fighter.hp = 10;
        fighter.hpShown = 20;
        fighter.stepDelta = 2;
        fighter.downTime = 60;
        fighter.attackId = 5;
        fighter.hitMode = HIT_REELING;
        fighter.frozen = 0;
        fighter.noDamage = 0;
        // Draining the recorded kit calls here means the sound check below sees only what the
        // second Init plays, and it must play nothing.
        KitTakeRecordedCalls();

        fighter.Init(c.side);
        SCOPED_TRACE(int(c.side));
        EXPECT_EQ(fighter.side, c.side);
        // Garcia's maximum is 2250, and hpShown starts equal to hp, so a new bar does not trail.
        EXPECT_EQ(fighter.hp, 2250);
        EXPECT_EQ(fighter.hpShown, 2250);
        EXPECT_EQ(fighter.pos, c.pos);
        EXPECT_EQ(fighter.state, STATE_IDLE);
        // stateTime starts at -1 so that the first Update counts it to 0, as checked after Update
        // below.
        EXPECT_EQ(fighter.stateTime, -1);
        EXPECT_EQ(fighter.command, COMMAND_NONE);
        EXPECT_EQ(fighter.special, SPECIAL_LOCKED);
        EXPECT_EQ(fighter.stepDelta, 0);
        EXPECT_EQ(fighter.downTime, 0);
        EXPECT_EQ(fighter.attackId, -1);
        EXPECT_EQ(fighter.hitMode, HIT_NORMAL);
        EXPECT_EQ(fighter.frozen, 1);
        EXPECT_EQ(fighter.noDamage, 1);
        EXPECT_TRUE(PlayedSounds().empty());
        fighter.Update(keys);
        EXPECT_EQ(fighter.stateTime, 0);
    }
}

// After Init the fighter is frozen. Three frames with a step key and an attack key move nothing
// and play nothing; they only count stateTime from -1 to 2 and lower the bar by Takashi's step of
// 10 a frame, from 1800 towards hp 1000, giving 1770.
TEST_F(Core, FrozenFighterOnlyCountsAndLowersTheBar) {
    PLAYER fighter = FighterOf(CHARA_TAKASHI);
    fighter.Init(SIDE_1P);
    fighter.hp = 1000;
    for (int frame = 0; frame < 3; ++frame) Frame(fighter, {KEY_D, KEY_W});
    EXPECT_EQ(fighter.state, STATE_IDLE);
    EXPECT_EQ(fighter.pos, 0);
    EXPECT_EQ(fighter.stateTime, 2);
    EXPECT_EQ(fighter.hpShown, 1800 - 3 * 10);
    EXPECT_TRUE(PlayedSounds().empty());
}

// In idle the step is read first and moves pos at once: forward is +1 for player 1 and -1 for
// player 2, and pressing both directions counts as forward. An attack press then sets the state,
// and it keeps the step's stepDelta. Both attacks give hissatsu only when special is ready, which
// spends it; otherwise kyou wins over jaku. The command buffer, preset to kyou, is always cleared,
// and a step sound plays only when the fighter moved.
TEST_F(Core, IdleInputStepsForwardFirstThenAttacks) {
    struct Case {
        const char* what;
        uint8_t side;
        std::vector<int> keys;
        uint8_t special;
        int32_t state;
        int32_t stepDelta;
        uint8_t specialAfter;
    };
    const Case cases[] = {
        {"1P forward", SIDE_1P, {KEY_D}, 0, STATE_FORWARD_STEP, +1, 0},
        {"1P back", SIDE_1P, {KEY_A}, 0, STATE_BACK_STEP, -1, 0},
        {"1P both ways", SIDE_1P, {KEY_A, KEY_D}, 0, STATE_FORWARD_STEP, +1, 0},
        {"2P forward", SIDE_2P, {KEY_LEFT}, 0, STATE_FORWARD_STEP, -1, 0},
        {"2P back", SIDE_2P, {KEY_RIGHT}, 0, STATE_BACK_STEP, +1, 0},
        {"2P both ways", SIDE_2P, {KEY_LEFT, KEY_RIGHT}, 0, STATE_FORWARD_STEP, -1, 0},
        {"1P jaku", SIDE_1P, {KEY_W}, 0, STATE_JAKU, 0, 0},
        {"2P kyou", SIDE_2P, {KEY_DOWN}, 0, STATE_KYOU, 0, 0},
        {"both attacks, locked", SIDE_1P, {KEY_W, KEY_S}, SPECIAL_LOCKED, STATE_KYOU, 0, SPECIAL_LOCKED},
        {"both attacks, spent", SIDE_2P, {KEY_UP, KEY_DOWN}, SPECIAL_SPENT, STATE_KYOU, 0, SPECIAL_SPENT},
        {"both attacks, ready", SIDE_1P, {KEY_W, KEY_S}, SPECIAL_READY, STATE_HISSATSU, 0, SPECIAL_SPENT},
        {"2P both, ready", SIDE_2P, {KEY_UP, KEY_DOWN}, SPECIAL_READY, STATE_HISSATSU, 0, SPECIAL_SPENT},
        {"kyou alone, ready", SIDE_1P, {KEY_S}, SPECIAL_READY, STATE_KYOU, 0, SPECIAL_READY},
        {"step and jaku", SIDE_1P, {KEY_D, KEY_W}, 0, STATE_JAKU, +1, 0},
        {"2P step and kyou", SIDE_2P, {KEY_LEFT, KEY_DOWN}, 0, STATE_KYOU, -1, 0},
        {"other player's keys", SIDE_1P, {KEY_LEFT, KEY_UP, KEY_DOWN}, 0, STATE_IDLE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER fighter = Fighting(CHARA_TAKASHI, c.side);
        fighter.special = c.special;
        fighter.command = COMMAND_KYOU;
        const int32_t startPos = fighter.pos;
        // Keys are set in keyNow only, on top of Press({}), so each counts as a fresh press this
        // frame.
        Press({});
        for (int k : c.keys) keys.keyNow[k] = 1;
        fighter.Update(keys);
        EXPECT_EQ(fighter.state, c.state);
        EXPECT_EQ(fighter.stateTime, 0);
        EXPECT_EQ(fighter.stepDelta, c.stepDelta);
        EXPECT_EQ(fighter.pos, startPos + c.stepDelta);
        EXPECT_EQ(fighter.special, c.specialAfter);
        EXPECT_EQ(fighter.command, COMMAND_NONE);
        const std::vector<int> steps = c.stepDelta ? std::vector<int>{SE_STEP} : std::vector<int>{};
        EXPECT_EQ(PlayedSounds(), steps);
    }
}

// A key held from the last frame (keyNow and keyPrev both set) or just released (keyPrev only) is
// no press, so neither steps nor attacks.
TEST_F(Core, HeldOrReleasedKeysDoNothing) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    for (int key : {KEY_A, KEY_D, KEY_W, KEY_S}) {
        Press({});
        keys.keyNow[key] = 1;
        keys.keyPrev[key] = 1;
        fighter.Update(keys);
        Press({});
        keys.keyPrev[key] = 1;
        fighter.Update(keys);
    }
    EXPECT_EQ(fighter.state, STATE_IDLE);
    EXPECT_EQ(fighter.pos, 0);
}

// From cell 1, the step press moves Heckler to 2 and the kyou starts a second step to 3. stepDelta
// sums both moves to 2 and a step sound plays for each.
TEST_F(Core, SteppingKyouAfterAStepMovesTwoCells) {
    PLAYER fighter = Fighting(CHARA_HECKLER, SIDE_1P);
    fighter.pos = 1;
    Frame(fighter, {KEY_D, KEY_S});
    EXPECT_EQ(fighter.state, STATE_KYOU);
    EXPECT_EQ(fighter.pos, 3);
    EXPECT_EQ(fighter.stepDelta, 2);
    EXPECT_EQ(PlayedSounds(), (std::vector<int>{SE_STEP, SE_STEP}));
}

// Player 2 stepping back from cell 3, run to the fifth frame after the step.
PLAYER FiveFramesIntoABackStep() {
    // The player-2 back step moves +1, from cell 3 to 4, on its first frame; stepDelta falls back
    // to 0 on the frames after it, while stateTime counts 1 to 5.
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_2P);
    Frame(fighter, {KEY_RIGHT});
    EXPECT_EQ(fighter.state, STATE_BACK_STEP);
    for (int32_t t = 1; t < 6; ++t) {
        Frame(fighter);
        EXPECT_EQ(fighter.state, STATE_BACK_STEP);
        EXPECT_EQ(fighter.stateTime, t);
        EXPECT_EQ(fighter.stepDelta, 0);
    }
    return fighter;
}

// On the sixth frame after the step, the step ends and the idle input is read in that same frame.
// With no key the fighter is idle at stateTime 0; with KEY_UP it starts jaku at once, staying on
// cell 4.
TEST_F(Core, StepEndsAfterSixFramesAndTheIdleInputRunsThatFrame) {
    PLAYER idle = FiveFramesIntoABackStep();
    Frame(idle);
    EXPECT_EQ(idle.state, STATE_IDLE);
    EXPECT_EQ(idle.stateTime, 0);

    PLAYER attacking = FiveFramesIntoABackStep();
    Frame(attacking, {KEY_UP});
    EXPECT_EQ(attacking.state, STATE_JAKU);
    EXPECT_EQ(attacking.stateTime, 0);
    EXPECT_EQ(attacking.pos, 4);
}

// A step need not finish: a fresh press at stateTime 3 starts the back step right away, resets
// stateTime, and moves the fighter from 1 back to 0.
TEST_F(Core, NewPressDuringAStepStartsAnotherAtOnce) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    Frame(fighter, {KEY_D});
    Frame(fighter);
    Frame(fighter);
    Frame(fighter, {KEY_A});
    EXPECT_EQ(fighter.state, STATE_BACK_STEP);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.pos, 0);
    EXPECT_EQ(fighter.stepDelta, -1);
}

// ReadCommand only writes the buffer, running its checks in order with each later match
// overwriting earlier ones: the step first, then jaku, then kyou, then hissatsu when special is
// ready and both attacks are pressed. No press leaves the preset jaku in place.
TEST_F(Core, ReadCommandLetsLaterTestsOverwrite) {
    struct Case {
        const char* what;
        uint8_t side;
        uint8_t special;
        std::vector<int> keys;
        int32_t command;
    };
    const Case cases[] = {
        {"nothing keeps the buffer", SIDE_1P, 0, {}, COMMAND_JAKU},
        {"1P left", SIDE_1P, 0, {KEY_A}, COMMAND_STEP_LEFT},
        {"1P both ways: forward", SIDE_1P, 0, {KEY_A, KEY_D}, COMMAND_STEP_RIGHT},
        {"2P right", SIDE_2P, 0, {KEY_RIGHT}, COMMAND_STEP_RIGHT},
        {"2P both ways: forward", SIDE_2P, 0, {KEY_LEFT, KEY_RIGHT}, COMMAND_STEP_LEFT},
        {"attack beats step", SIDE_1P, 0, {KEY_D, KEY_W}, COMMAND_JAKU},
        {"kyou beats jaku", SIDE_1P, 0, {KEY_W, KEY_S}, COMMAND_KYOU},
        {"both, spent", SIDE_2P, SPECIAL_SPENT, {KEY_UP, KEY_DOWN}, COMMAND_KYOU},
        {"both, ready", SIDE_2P, SPECIAL_READY, {KEY_UP, KEY_DOWN}, COMMAND_HISSATSU},
        {"both and a step, ready", SIDE_1P, SPECIAL_READY, {KEY_A, KEY_W, KEY_S}, COMMAND_HISSATSU},
        {"one attack, ready", SIDE_1P, SPECIAL_READY, {KEY_W}, COMMAND_JAKU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER fighter = Fighting(CHARA_TAKASHI, c.side);
        fighter.special = c.special;
        fighter.command = COMMAND_JAKU;
        Press({});
        for (int k : c.keys) keys.keyNow[k] = 1;
        fighter.ReadCommand(keys);
        EXPECT_EQ(fighter.command, c.command);
    }
}

// DoCommand starts the buffered move and always clears the buffer. COMMAND_NONE, the unknown
// values 5 and -7, and hissatsu while special is spent all leave the fighter idle with no step.
TEST_F(Core, DoCommandCarriesOutAndClears) {
    struct Case {
        int32_t command;
        uint8_t special;
        int32_t state;
        int32_t stepDelta;
    };
    const Case cases[] = {
        {COMMAND_NONE, 0, STATE_IDLE, 0},
        {COMMAND_STEP_LEFT, 0, STATE_BACK_STEP, -1},
        {COMMAND_STEP_RIGHT, 0, STATE_FORWARD_STEP, +1},
        {COMMAND_JAKU, 0, STATE_JAKU, 0},
        {COMMAND_KYOU, 0, STATE_KYOU, 0},
        {COMMAND_HISSATSU, SPECIAL_READY, STATE_HISSATSU, 0},
        {COMMAND_HISSATSU, SPECIAL_SPENT, STATE_IDLE, 0},
        {5, 0, STATE_IDLE, 0},
        {-7, 0, STATE_IDLE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
        fighter.Update(keys);
        fighter.special = c.special;
        fighter.command = c.command;
        fighter.DoCommand();
        EXPECT_EQ(fighter.state, c.state);
        EXPECT_EQ(fighter.stepDelta, c.stepDelta);
        EXPECT_EQ(fighter.command, COMMAND_NONE);
    }
}

// A hit of row 0 knocks down for 21 frames.
PLAYER KnockedDown(uint8_t side) {
    // A hit of row 0, taken with both positions on the fighter's own cell, knocks it down.
    PLAYER fighter = Fighting(CHARA_TAKASHI, side);
    fighter.Update(keys);
    fighter.TakeHit(0, fighter.pos, fighter.pos);
    EXPECT_EQ(fighter.state, STATE_DOWN);
    EXPECT_EQ(fighter.downTime, 21);
    return fighter;
}

// During the 21 frames down, presses in frames 1 to 10 are not buffered; from frame 11 they are,
// so S leaves kyou in the buffer. On frame 21 the fresh D press overwrites it, and the step starts
// that frame. hitMode is reeling while down and normal once up; pos moves from 0 to 1.
TEST_F(Core, KnockDownBuffersItsLastElevenFramesAndGetsUpOnTime) {
    auto fighter = KnockedDown(SIDE_1P);
    for (int32_t t = 1; t <= 10; ++t) Frame(fighter, {KEY_W});
    EXPECT_EQ(fighter.command, COMMAND_NONE);
    Frame(fighter, {KEY_S});
    EXPECT_EQ(fighter.command, COMMAND_KYOU);
    for (int32_t t = 12; t <= 20; ++t) Frame(fighter);
    EXPECT_EQ(fighter.state, STATE_DOWN);
    EXPECT_EQ(fighter.hitMode, HIT_REELING);
    Frame(fighter, {KEY_D});
    EXPECT_EQ(fighter.state, STATE_FORWARD_STEP);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.hitMode, HIT_NORMAL);
    EXPECT_EQ(fighter.pos, 1);
    EXPECT_EQ(fighter.command, COMMAND_NONE);
}

// Without a buffered command, the fighter gets up on frame 21 into idle at stateTime 0, no longer
// reeling.
TEST_F(Core, KnockDownWithNothingBufferedEndsIdle) {
    auto fighter = KnockedDown(SIDE_2P);
    for (int32_t t = 1; t <= 21; ++t) Frame(fighter);
    EXPECT_EQ(fighter.state, STATE_IDLE);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.hitMode, HIT_NORMAL);
}

// A jaku buffered on the last frame starts the same frame, with hitMode set to counter, where
// getting up into a step or idle leaves it normal.
TEST_F(Core, KnockDownBufferedCommandStartsTheMoveAtOnce) {
    auto fighter = KnockedDown(SIDE_1P);
    for (int32_t t = 1; t <= 20; ++t) Frame(fighter);
    Frame(fighter, {KEY_W});
    EXPECT_EQ(fighter.state, STATE_JAKU);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.hitMode, HIT_COUNTER);
}

// With hp at 0, the end of the knock-down leads to the knocked-out state instead of the buffered
// jaku, which stays in the buffer. From then on presses neither move nor step the fighter;
// stateTime only counts, reaching 30 after 30 frames.
TEST_F(Core, KnockDownAtZeroHpStaysDownForGood) {
    auto fighter = KnockedDown(SIDE_1P);
    fighter.hp = 0;
    for (int32_t t = 1; t <= 20; ++t) Frame(fighter);
    Frame(fighter, {KEY_W});
    EXPECT_EQ(fighter.state, STATE_KNOCKED_OUT);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.hitMode, HIT_NORMAL);
    EXPECT_EQ(fighter.command, COMMAND_JAKU);
    for (int frame = 1; frame <= 30; ++frame) Frame(fighter, {frame % 2 ? KEY_D : KEY_S});
    EXPECT_EQ(fighter.state, STATE_KNOCKED_OUT);
    EXPECT_EQ(fighter.stateTime, 30);
    EXPECT_EQ(fighter.pos, 0);
}

// State 11 is handled by no branch: a frame only counts stateTime and lowers the bar from 1800 to
// 1790 towards hp 1700.
TEST_F(Core, UnknownStateOnlyCounts) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    fighter.state = 11;
    fighter.hp = 1700;
    Frame(fighter, {KEY_D, KEY_W});
    EXPECT_EQ(fighter.state, 11);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.pos, 0);
    EXPECT_EQ(fighter.hpShown, 1790);
}

// The bar's step per frame is MaxHp / 180, truncated: 1050 gives 5, 1350 gives 7, 1800 gives 10
// and 2250 gives 12. hp sits at three steps plus one below the maximum, so the bar takes three
// full steps, and on the fourth frame it stops at hp instead of going past it. For example,
// Takashi's bar goes 1790, 1780, 1770, then 1769.
TEST_F(Core, BarTrailsHpByAStepOfMaxHpOver180) {
    struct Case {
        const CHARACTER* character;
        int32_t maxHp;
        int32_t step;
    };
    const Case cases[] = {
        {&CHARA_ICHI, 1050, 5},
        {&CHARA_WANG, 1350, 7},
        {&CHARA_TAKASHI, 1800, 10},
        {&CHARA_MICHAEL, 2250, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHp);
        PLAYER fighter = FighterOf(*c.character);
        fighter.Init(SIDE_1P);
        ASSERT_EQ(fighter.MaxHp(), c.maxHp);
        fighter.hp = c.maxHp - 3 * c.step - 1;
        for (int32_t frame = 1; frame <= 3; ++frame) {
            fighter.Update(keys);
            EXPECT_EQ(fighter.hpShown, c.maxHp - frame * c.step);
        }
        fighter.Update(keys);
        EXPECT_EQ(fighter.hpShown, fighter.hp);
        fighter.Update(keys);
        EXPECT_EQ(fighter.hpShown, fighter.hp);
    }
}

// A loss of 450 at 10 a frame takes 45 frames: after 44 the bar is at 1800 − 440 = 1360, and the
// 45th frame reaches 1350.
TEST_F(Core, BarReachesAQuarterLossAfter45Frames) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    fighter.hp = 1350;
    for (int frame = 1; frame <= 44; ++frame) fighter.Update(keys);
    EXPECT_EQ(fighter.hpShown, 1360);
    fighter.Update(keys);
    EXPECT_EQ(fighter.hpShown, 1350);
}

// A gap of 5, smaller than the step of 10, closes in one frame. A bar set below hp is raised
// straight to hp.
TEST_F(Core, BarNeverRisesAboveItselfNorFallsBelowHp) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    fighter.hp = 1795;
    fighter.Update(keys);
    EXPECT_EQ(fighter.hpShown, 1795);
    fighter.hpShown = 100;
    fighter.Update(keys);
    EXPECT_EQ(fighter.hpShown, 1795);
}

}  // namespace
}  // namespace fighter_test
