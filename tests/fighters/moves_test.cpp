// The roster and the frame data of all 36 moves: how each starts, the frame
// it announces its attack, its cancel window, its buffer window and its end.
#include <iterator>
#include <string>
#include <vector>

#include "tests/fighters/fighter_fixture.h"

namespace fighter_test {
namespace {

using Roster = FighterTest;

// The roster in attack table order: character n owns rows 3n to 3n + 2.
TEST_F(Roster, NamesAndHitPoints) {
    // Each roster row with the name and maximum hit points that a PLAYER built from that row
    // reports.
    struct Case {
        const char* name;
        int32_t maxHp;
    };
    const Case cases[] = {{"TAKASHI", 1800}, {"KENTA", 1800},  {"JOHNSON", 1800}, {"GARCIA", 2250},
                          {"WANG", 1350},    {"LYNDEM", 1800}, {"NGUYEN", 1800},  {"YUKO", 1800},
                          {"HECKLER", 1800}, {"ICHI", 1050},   {"COX", 1350},     {"MICHAEL", 2250}};
    // Stops the test if the table and ROSTER_SIZE disagree, so the loop never reads past cases.
    ASSERT_EQ(std::size(cases), size_t(ROSTER_SIZE));
    for (int16_t row = 0; row < ROSTER_SIZE; ++row) {
        const PLAYER fighter(row);
        EXPECT_STREQ(fighter.Name(), cases[row].name);
        EXPECT_EQ(fighter.MaxHp(), cases[row].maxHp) << cases[row].name;
    }
}

// One move's frame data, counted in stateTime: active is the frame that announces its attack,
// cancelBefore is the first frame on which the other attack key no longer cancels, and end is the
// frame that hands back to idle.
struct MOVE_CASE {
    int character;  // roster row
    int32_t state;
    START_KIND start;
    int32_t active, cancelBefore, end;

    // The attack table row of the move. It relies on the jaku, kyou and hissatsu states being
    // consecutive from STATE_JAKU, so NGUYEN (row 6) kyou gives 6 * 3 + 1 = 19.
    int32_t Row() const { return character * 3 + (state - STATE_JAKU); }
};

// Roster order, three moves per character, so MOVES[i].Row() is i. The two START_STEPPING kyous,
// of rows 6 and 8, step a cell on their start frame and have a cancel bound of 3 instead of 5.
// Every hissatsu has cancelBefore 0.
const MOVE_CASE MOVES[] = {
    {0, STATE_JAKU, START_STANDARD, 10, 5, 30},      {0, STATE_KYOU, START_STANDARD, 30, 5, 87},
    {0, STATE_HISSATSU, START_STANDARD, 20, 0, 120}, {1, STATE_JAKU, START_STANDARD, 10, 5, 28},
    {1, STATE_KYOU, START_STANDARD, 32, 5, 98},      {1, STATE_HISSATSU, START_IMMUNE, 10, 0, 90},
    {2, STATE_JAKU, START_STANDARD, 10, 5, 30},      {2, STATE_KYOU, START_STANDARD, 20, 5, 65},
    {2, STATE_HISSATSU, START_STANDARD, 10, 0, 60},  {3, STATE_JAKU, START_STANDARD, 15, 5, 38},
    {3, STATE_KYOU, START_STANDARD, 42, 5, 142},     {3, STATE_HISSATSU, START_STANDARD, 15, 0, 115},
    {4, STATE_JAKU, START_STANDARD, 10, 5, 30},      {4, STATE_KYOU, START_STANDARD, 28, 5, 88},
    {4, STATE_HISSATSU, START_STANDARD, 10, 0, 70},  {5, STATE_JAKU, START_STANDARD, 13, 5, 36},
    {5, STATE_KYOU, START_STANDARD, 33, 5, 100},     {5, STATE_HISSATSU, START_STANDARD, 23, 0, 113},
    {6, STATE_JAKU, START_STANDARD, 10, 5, 30},      {6, STATE_KYOU, START_STEPPING, 14, 3, 38},
    {6, STATE_HISSATSU, START_IMMUNE, 10, 0, 110},   {7, STATE_JAKU, START_STANDARD, 10, 5, 30},
    {7, STATE_KYOU, START_STANDARD, 8, 5, 52},       {7, STATE_HISSATSU, START_STANDARD, 23, 0, 89},
    {8, STATE_JAKU, START_STANDARD, 10, 5, 30},      {8, STATE_KYOU, START_STEPPING, 23, 3, 83},
    {8, STATE_HISSATSU, START_IMMUNE, 20, 0, 100},   {9, STATE_JAKU, START_IMMUNE, 10, 5, 90},
    {9, STATE_KYOU, START_STANDARD, 17, 5, 89},      {9, STATE_HISSATSU, START_STANDARD, 17, 0, 137},
    {10, STATE_JAKU, START_STANDARD, 13, 5, 36},     {10, STATE_KYOU, START_STANDARD, 54, 5, 150},
    {10, STATE_HISSATSU, START_STANDARD, 13, 0, 73}, {11, STATE_JAKU, START_STANDARD, 11, 5, 33},
    {11, STATE_KYOU, START_STANDARD, 15, 5, 32},     {11, STATE_HISSATSU, START_IMMUNE, 13, 0, 93},
};

// Names each instance after the character and move, such as TAKASHI_Jaku, using the same state
// offset as Row() to pick one of the three move words.
std::string MoveName(const ::testing::TestParamInfo<MOVE_CASE>& info) {
    const char* moves[] = {"Jaku", "Kyou", "Hissatsu"};
    return std::string(ROSTER[info.param.character].character->name) + "_" + moves[info.param.state - STATE_JAKU];
}

// Parameterised over MOVES; each test builds fresh fighters from GetParam().
class Move : public FighterTest, public ::testing::WithParamInterface<MOVE_CASE> {
protected:
    // The move started on cell 1 (a stepping kyou moves on from there): the
    // jaku and kyou by their keys in idle, the hissatsu as a buffered command
    // (both keys in idle would start a stepping kyou's step first).
    PLAYER Started(uint8_t side = SIDE_1P) {
        const MOVE_CASE& move = GetParam();
        PLAYER fighter = Fighting(*ROSTER[move.character].character, side);
        // Cell 1 leaves room for a stepping kyou to step forward: to cell 2 for 1P, or to cell 0
        // for 2P.
        fighter.pos = 1;
        // Ready so that the hissatsu can start, and so that the cancel tests need only the other
        // attack key.
        fighter.special = SPECIAL_READY;
        Frame(fighter);
        const bool p1 = side == SIDE_1P;
        switch (move.state) {
            // 2P reads the up and down arrows in place of W and S.
            case STATE_JAKU: Frame(fighter, {p1 ? KEY_W : KEY_UP}); break;
            case STATE_KYOU: Frame(fighter, {p1 ? KEY_S : KEY_DOWN}); break;
            default:
                fighter.command = COMMAND_HISSATSU;
                fighter.DoCommand();
                break;
        }
        EXPECT_EQ(fighter.state, move.state);
        EXPECT_EQ(fighter.stateTime, 0);
        return fighter;
    }

    // Frames with no presses until the one on which stateTime will be t.
    static void RunTo(PLAYER& fighter, int32_t t) {
        while (fighter.stateTime + 1 < t) Frame(fighter);
    }

    // S (kyou) during a jaku and W (jaku) during a kyou. The tests use it only with 1P fighters.
    static int OtherAttackKey(int32_t state) { return state == STATE_JAKU ? KEY_S : KEY_W; }
};

TEST_P(Move, StartsAsItsVariant) {
    const MOVE_CASE& move = GetParam();
    for (uint8_t side : {SIDE_1P, SIDE_2P}) {
        SCOPED_TRACE(int(side));
        // Drops the previous side's calls, so PlayedSounds sees only this start.
        KitTakeRecordedCalls();
        auto fighter = Started(side);
        // Forward means toward higher cells for 1P and lower cells for 2P.
        const int32_t forward = side == SIDE_1P ? +1 : -1;
        const bool stepping = move.start == START_STEPPING;
        // An immune start cannot be hit during its wind-up; every other start takes counter hits.
        EXPECT_EQ(fighter.hitMode, move.start == START_IMMUNE ? HIT_IMMUNE : HIT_COUNTER);
        EXPECT_EQ(fighter.pos, stepping ? 1 + forward : 1);
        EXPECT_EQ(fighter.stepDelta, stepping ? forward : 0);
        EXPECT_EQ(PlayedSounds(), stepping ? std::vector<int>{SE_STEP} : std::vector<int>{});
        // Only the hissatsu spends the special.
        EXPECT_EQ(fighter.special, move.state == STATE_HISSATSU ? SPECIAL_SPENT : SPECIAL_READY);
    }
}

TEST_P(Move, AnnouncesItsRowOnTheActiveFrameAndEndsOnTheEndFrame) {
    const MOVE_CASE& move = GetParam();
    PLAYER fighter = Started();
    // Discards the step sound of a stepping start, so the check at the end sees only this loop.
    KitTakeRecordedCalls();
    const int32_t windUp = move.start == START_IMMUNE ? HIT_IMMUNE : HIT_COUNTER;
    // Frames 1 to end - 1 all stay in the move. For TAKASHI's jaku (active 10, end 30), row 0 is
    // announced on frame 10 alone, the wind-up mode holds on frames 1 to 9, and frame 30 is idle.
    for (int32_t t = 1; t < move.end; ++t) {
        SCOPED_TRACE(t);
        const int32_t announced = Frame(fighter);
        ASSERT_EQ(fighter.state, move.state);
        ASSERT_EQ(fighter.stateTime, t);
        EXPECT_EQ(announced, t == move.active ? move.Row() : -1);
        EXPECT_EQ(fighter.hitMode, t < move.active ? windUp : HIT_NORMAL);
        // A stepping kyou moves only on its start frame.
        EXPECT_EQ(fighter.stepDelta, 0);
    }
    // The frame whose stateTime would reach end returns to idle and restarts stateTime.
    Frame(fighter);
    EXPECT_EQ(fighter.state, STATE_IDLE);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_TRUE(PlayedSounds().empty()) << "a move that misses is silent";
}

// The jaku and kyou; the hissatsu has no cancel.
class CancellableMove : public Move {};

// The 24 MOVES entries that are not a hissatsu.
std::vector<MOVE_CASE> CancellableMoves() {
    std::vector<MOVE_CASE> moves;
    for (const MOVE_CASE& move : MOVES) {
        if (move.state != STATE_HISSATSU) moves.push_back(move);
    }
    return moves;
}

TEST_P(CancellableMove, OtherAttackKeyCancelsIntoTheHissatsuBeforeTheBound) {
    const MOVE_CASE& move = GetParam();

    PLAYER cancelled = Started();
    // The next frame has stateTime cancelBefore - 1, the last frame inside the window: frame 4 for
    // a bound of 5, or frame 2 for a stepping kyou.
    RunTo(cancelled, move.cancelBefore - 1);
    Frame(cancelled, {OtherAttackKey(move.state)});
    EXPECT_EQ(cancelled.state, STATE_HISSATSU);
    EXPECT_EQ(cancelled.stateTime, 0);
    EXPECT_EQ(cancelled.special, SPECIAL_SPENT);
    // The cancelled move's own row must never be announced, even across as many frames as the move
    // would have lasted.
    for (int frame = 0; frame < move.end; ++frame) EXPECT_NE(Frame(cancelled), move.Row());

    PLAYER tooLate = Started();
    // Here the press falls on stateTime cancelBefore, the first frame outside the window. It is
    // ignored and the special stays ready.
    RunTo(tooLate, move.cancelBefore);
    Frame(tooLate, {OtherAttackKey(move.state)});
    EXPECT_EQ(tooLate.state, move.state);
    EXPECT_EQ(tooLate.stateTime, move.cancelBefore);
    EXPECT_EQ(tooLate.special, SPECIAL_READY);
}

TEST_P(CancellableMove, CancelWithoutAReadyHissatsuLeavesTheMoveRunning) {
    const MOVE_CASE& move = GetParam();
    // Both unready specials are tried. Both keys are pressed on frame 1, which is inside every
    // cancel window.
    for (uint8_t special : {SPECIAL_LOCKED, SPECIAL_SPENT}) {
        PLAYER fighter = Started();
        fighter.special = special;
        Frame(fighter, {KEY_W, KEY_S});
        EXPECT_EQ(fighter.state, move.state);
        EXPECT_EQ(fighter.special, special);
        // The move keeps its timing, so its attack still comes on the active frame.
        RunTo(fighter, move.active);
        EXPECT_EQ(Frame(fighter), move.Row());
    }
}

TEST_P(Move, BufferOpensTenFramesBeforeTheEnd) {
    const MOVE_CASE& move = GetParam();
    PLAYER ignored = Started();
    // The press lands on end - 11, one frame before the buffer opens (frame 19 for TAKASHI's
    // jaku). Nothing is stored, so the move ends in idle.
    RunTo(ignored, move.end - 11);
    Frame(ignored, {KEY_W});
    EXPECT_EQ(ignored.command, COMMAND_NONE);
    RunTo(ignored, move.end);
    Frame(ignored);
    EXPECT_EQ(ignored.state, STATE_IDLE);

    PLAYER buffered = Started();
    // One frame later, on end - 10 (frame 20 for that jaku), the same W is stored. It starts a
    // jaku on the end frame and empties the buffer.
    RunTo(buffered, move.end - 10);
    Frame(buffered, {KEY_W});
    EXPECT_EQ(buffered.command, COMMAND_JAKU);
    RunTo(buffered, move.end);
    Frame(buffered);
    EXPECT_EQ(buffered.state, STATE_JAKU);
    EXPECT_EQ(buffered.stateTime, 0);
    EXPECT_EQ(buffered.command, COMMAND_NONE);
}

TEST_P(Move, PressOnTheEndFrameStartsAtOnce) {
    const MOVE_CASE& move = GetParam();
    PLAYER fighter = Started();
    RunTo(fighter, move.end);
    // A fresh press on the end frame acts as one in idle would, and the forward step begins on
    // that same frame.
    Frame(fighter, {KEY_D});
    EXPECT_EQ(fighter.state, STATE_FORWARD_STEP);
    EXPECT_EQ(fighter.stateTime, 0);
    EXPECT_EQ(fighter.stepDelta, 1);
}

// 36 Move instances and 24 CancellableMove instances, each named by MoveName.
INSTANTIATE_TEST_SUITE_P(AllMoves, Move, ::testing::ValuesIn(MOVES), MoveName);
INSTANTIATE_TEST_SUITE_P(JakuAndKyou, CancellableMove, ::testing::ValuesIn(CancellableMoves()), MoveName);

using HissatsuFromIdle = FighterTest;

// Both keys start the kyou and then replace it by the hissatsu; a stepping
// kyou has already stepped by then, and the step stays.
TEST_F(HissatsuFromIdle, KeepsTheStepOfASteppingKyou) {
    struct Case {
        const CHARACTER* character;
        int32_t stepDelta;
    };
    // NGUYEN and HECKLER have stepping kyous; TAKASHI's kyou does not step and serves as the
    // control.
    const Case cases[] = {{&CHARA_NGUYEN, 1}, {&CHARA_HECKLER, 1}, {&CHARA_TAKASHI, 0}};
    for (const Case& c : cases) {
        PLAYER fighter = Fighting(*c.character, SIDE_1P);
        fighter.special = SPECIAL_READY;
        // From the 1P starting cell 0, the both-key press steps a stepping kyou to cell 1, and on
        // the same frame the fighter is already in the hissatsu.
        Frame(fighter, {KEY_W, KEY_S});
        EXPECT_EQ(fighter.state, STATE_HISSATSU);
        EXPECT_EQ(fighter.stepDelta, c.stepDelta);
        EXPECT_EQ(fighter.pos, c.stepDelta);
        // One step sound for each cell moved.
        EXPECT_EQ(PlayedSounds().size(), size_t(c.stepDelta));
    }
}

using WorkedExample = FighterTest;

// TAKASHI's jaku started by W on frame F, hissatsu not ready.
TEST_F(WorkedExample, TakashiJakuFrameByFrame) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    Frame(fighter);
    // The start frame announces nothing.
    EXPECT_EQ(Frame(fighter, {KEY_W}), -1);
    EXPECT_EQ(fighter.state, STATE_JAKU);
    EXPECT_EQ(fighter.hitMode, HIT_COUNTER);
    for (int32_t f = 1; f <= 9; ++f) {
        // A held A on frames 1 to 9 neither moves the fighter nor buffers anything. The S on frame
        // 4 is inside the cancel window but does not cancel, because the hissatsu is not ready.
        EXPECT_EQ(Frame(fighter, {f == 4 ? KEY_S : KEY_A}), -1) << f;
        EXPECT_EQ(fighter.hitMode, HIT_COUNTER) << f;
    }
    EXPECT_EQ(fighter.pos, 0) << "no fresh press counts before the buffer window";
    // Frame 10, the active frame, announces row 0 and ends the counter wind-up.
    EXPECT_EQ(Frame(fighter), 0);
    EXPECT_EQ(fighter.hitMode, HIT_NORMAL);
    // Frames 11 to 19 come before the buffer window, so S is not stored.
    for (int32_t f = 11; f <= 19; ++f) Frame(fighter, {KEY_S});
    EXPECT_EQ(fighter.command, COMMAND_NONE);
    // Frame 20 is end - 10, the first buffered frame.
    Frame(fighter, {KEY_D});
    EXPECT_EQ(fighter.command, COMMAND_STEP_RIGHT);
    for (int32_t f = 21; f <= 29; ++f) Frame(fighter);
    EXPECT_EQ(fighter.state, STATE_JAKU);
    // Frame 30 ends the jaku and starts the buffered step, which moves to cell 1 at once.
    Frame(fighter);
    EXPECT_EQ(fighter.state, STATE_FORWARD_STEP);
    EXPECT_EQ(fighter.pos, 1);
}

TEST_F(WorkedExample, LastPressInTheBufferWins) {
    struct Case {
        int first, second;
        int32_t state;
    };
    // Each case presses one key on frame 22 and another on frame 25; the move that starts on frame
    // 30 follows the second key.
    const Case cases[] = {{KEY_W, KEY_S, STATE_KYOU}, {KEY_S, KEY_W, STATE_JAKU}};
    for (const Case& c : cases) {
        PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
        Frame(fighter, {KEY_W});
        // Runs frames 1 to 21, so the next press falls on frame 22, inside the jaku's buffer
        // window (frame 20 onward).
        for (int32_t f = 1; f < 22; ++f) Frame(fighter);
        Frame(fighter, {c.first});
        Frame(fighter);
        Frame(fighter);
        Frame(fighter, {c.second});
        for (int32_t f = 26; f < 30; ++f) Frame(fighter);
        Frame(fighter);
        EXPECT_EQ(fighter.state, c.state);
        EXPECT_EQ(fighter.stateTime, 0);
    }
}

TEST_F(WorkedExample, BufferedHissatsuNeedsItReadyAtThePressAndAtTheStart) {
    PLAYER fighter = Fighting(CHARA_TAKASHI, SIDE_1P);
    fighter.special = SPECIAL_READY;
    Frame(fighter, {KEY_W});
    for (int32_t f = 1; f < 25; ++f) Frame(fighter);
    // Both keys on frame 25 buffer the hissatsu, since the cancel window closed at frame 5.
    Frame(fighter, {KEY_W, KEY_S});
    EXPECT_EQ(fighter.command, COMMAND_HISSATSU);
    // Spending the special before frame 30 drops the buffered hissatsu: the jaku ends in idle and
    // the buffer is emptied.
    fighter.special = SPECIAL_SPENT;
    for (int32_t f = 26; f <= 30; ++f) Frame(fighter);
    EXPECT_EQ(fighter.state, STATE_IDLE);
    EXPECT_EQ(fighter.command, COMMAND_NONE);
}

}  // namespace
}  // namespace fighter_test
