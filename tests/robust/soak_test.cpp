// The soak's invariants catch the faults they are there for, and a short
// soak of the real game keeps them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fighters/roster.h"
#include "platform/headless.h"
#include "tests/support/temp_folder.h"
#include "tools/soak/invariants.h"
#include "tools/soak/soak.h"

namespace {

// Bound on the sound calls still recorded after the whole soak returns; EXPECT_LT makes 50 itself
// a failure, so up to 49 left over from the last pass still pass.
constexpr size_t MOST_CALLS_IN_ONE_PASS = 50;

// A battle on stage 0 (cells -1..4) in the fight, both fighters idle on
// their start cells, as after a frame without steps.
BATTLE_RECORD FightingBattle() {
    // Init puts player 1 on cell 0 and player 2 on cell 3; HoldForAQuietFrame checks this battle
    // against FrameStart{0, 3} and expects no violations, so these are the positions a frame
    // without steps must keep.
    BATTLE_RECORD battle;
    battle.player1 = PLAYER(RowOf(&CHARA_GARCIA));
    battle.player2 = PLAYER(RowOf(&CHARA_TAKASHI));
    battle.player1.Init(SIDE_1P);
    battle.player2.Init(SIDE_2P);
    battle.stage = STAGE{0};
    battle.phase = PHASE_FIGHT;
    battle.phaseTime = 10;
    return battle;
}

// One injected fault: apply breaks the battle and, where positions matter, also rewrites the frame
// start; reported is a substring that the single violation message must contain.
struct Fault {
    const char* name;
    void (*apply)(BATTLE_RECORD&, FrameStart&);
    const char* reported;
};

// Each entry must break exactly one invariant, because ReportEachFault asserts a single message.
// So "hp above its maximum" raises hpShown along with hp; leaving hpShown at the maximum would
// also trip the hpShown rule that "bar below hp" tests.
const Fault FAULTS[] = {
    {"hp below 0", [](BATTLE_RECORD& b, FrameStart&) { b.player1.hp = -1; }, "hp outside"},
    {"hp above its maximum",
     [](BATTLE_RECORD& b, FrameStart&) { b.player2.hp = b.player2.hpShown = b.player2.MaxHp() + 1; }, "hp outside"},
    {"bar below hp", [](BATTLE_RECORD& b, FrameStart&) { b.player1.hpShown = b.player1.hp - 1; }, "hpShown"},
    {"state 11", [](BATTLE_RECORD& b, FrameStart&) { b.player2.state = 11; }, "state outside"},
    {"special 2", [](BATTLE_RECORD& b, FrameStart&) { b.player1.special = 2; }, "special"},
    {"six wins", [](BATTLE_RECORD& b, FrameStart&) { b.wins2 = 6; }, "wins2"},
    {"round 10", [](BATTLE_RECORD& b, FrameStart&) { b.round = 10; }, "round"},
    {"timer below 0", [](BATTLE_RECORD& b, FrameStart&) { b.roundTimer = -1; }, "roundTimer"},
    {"fighters on one cell",
     [](BATTLE_RECORD& b, FrameStart& s) {
         // Player 1 starts on 1 and records a step of +1 onto 2, so the move is accounted for and
         // only the left-of rule breaks; player 2 starts and stays on 2.
         b.player1.pos = 2, b.player2.pos = 2, s = {1, 2};
         b.player1.stepDelta = 1;
     },
     "strictly left"},
    {"step off the left end kept",
     [](BATTLE_RECORD& b, FrameStart& s) {
         // Player 1 starts on -1, stage 0's left cell, and records a -1 step to -2; the step
         // matches the move, so only the edge rule fires.
         s = {-1, 3};
         b.player1.pos = -2, b.player1.stepDelta = -1;
     },
     "off the left"},
    {"step off the right end kept",
     [](BATTLE_RECORD& b, FrameStart& s) {
         // Player 2 starts on 4, stage 0's right cell, and records a +1 step to 5.
         s = {0, 4};
         b.player2.pos = 5, b.player2.stepDelta = 1;
     },
     "off the right"},
    {"moved without a step", [](BATTLE_RECORD& b, FrameStart&) { b.player2.pos = 4; }, "recorded steps"},
};

// The second check moves player 1 from 0 to -1 with a matching stepDelta of -1; -1 is still on
// stage 0, so a recorded step that stays on the stage breaks nothing.
TEST(SoakInvariants, HoldForAQuietFrameAndAStepWithinTheStage) {
    BATTLE_RECORD battle = FightingBattle();
    EXPECT_TRUE(BattleViolations(battle, FrameStart{0, 3}).empty());
    battle.player1.pos = -1;
    battle.player1.stepDelta = -1;
    EXPECT_TRUE(BattleViolations(battle, FrameStart{0, 3}).empty());
}

TEST(SoakInvariants, ReportEachFault) {
    // A fresh battle and start for every fault, so one fault never carries into the next; the
    // failure message carries the fault's name.
    for (const Fault& fault : FAULTS) {
        BATTLE_RECORD battle = FightingBattle();
        FrameStart start{0, 3};
        fault.apply(battle, start);
        const std::vector<std::string> broke = BattleViolations(battle, start);
        ASSERT_EQ(broke.size(), 1u) << fault.name;
        EXPECT_NE(broke[0].find(fault.reported), std::string::npos) << fault.name << ": " << broke[0];
    }
}

// Rewinds first because SoakMain leaves the position at the end of what it wrote. fgets returns at
// most 511 characters at a time, so a longer line arrives in pieces that the loop joins back
// together.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
    return text;
}

TEST(Soak, ShortRandomPlayKeepsEveryInvariant) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Seven entries, matching the argc of 7 passed below; the data path is built by joining the
    // string literals at compile time.
    const char* argv[] = {"drumash-soak", "--frames", "6000", "--seed", "11", "--data", DRUMASH_SOURCE_DIR "/data"};
    const WorkingFolder stayHere(std::filesystem::current_path());  // the soak changes to its data folder
    const int status = SoakMain(7, argv, out, err);
    const std::string report = ReadAll(out);
    EXPECT_EQ(status, 0) << report << ReadAll(err);
    // The trailing space means a report of, say, "frames 60000" does not match.
    EXPECT_NE(report.find("frames 6000 "), std::string::npos) << report;
    EXPECT_NE(report.find("fight"), std::string::npos) << "the random players never fought: " << report;
    // Every pass's sound calls are recorded headless; a soak that kept them
    // would grow without end.
    EXPECT_LT(KitTakeRecordedCalls().size(), MOST_CALLS_IN_ONE_PASS);
    std::fclose(out);
    std::fclose(err);
}

TEST(Soak, RefusesBadArguments) {
    // Each flag is given "x" as its only following argument; the test expects exit status 2 and
    // some text on the error stream for every one.
    for (const char* bad : {"--frames", "--seed", "--verbose"}) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const char* argv[] = {"drumash-soak", bad, "x"};
        EXPECT_EQ(SoakMain(3, argv, out, err), 2) << bad;
        // Only checks that something was written to the error stream, not what.
        EXPECT_NE(ReadAll(err), "") << bad;
        std::fclose(out);
        std::fclose(err);
    }
}

}  // namespace
