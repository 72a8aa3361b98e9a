// The rollback session: passes run again from a kept state give the same
// states, late pads correct the past silently, and the music follows the
// corrected timeline.
#include <gtest/gtest.h>

#include "app/pass.h"
#include "online/rollback.h"
#include "tests/support/game_fixture.h"
#include "tests/support/kit_calls.h"
#include "tools/soak/random_player.h"

namespace {

using Rollback = GameTest;

// Every pass of long random play is run drawn (with its sounds), then
// restored and run again undrawn: both runs give the same state.
TEST_F(Rollback, EveryPassRunRestoredAndRunAgainGivesTheSameState) {
    RandomPlayer players(3);
    int battles = 0;
    for (int pass = 0; pass < 20000; ++pass) {
        uint8_t down[KEY_CODES] = {};
        players.Press(game, down);
        const GAME_STATE before = game;
        RunPass(game, down, PASS_DRAWN);
        const uint64_t first = StateChecksum(game);
        const GAME_STATE after = game;
        game = before;
        RunPass(game, down, PASS_UNDRAWN);
        ASSERT_EQ(StateChecksum(game), first) << "pass " << pass;
        ASSERT_EQ(game, after) << "pass " << pass;
        battles += before.scene != SCENE_BATTLE && game.scene == SCENE_BATTLE;
        KitTakeRecordedCalls();
    }
    EXPECT_GE(battles, 2);
}

PAD_RUN Pads(uint32_t first, std::initializer_list<PAD> pads) {
    PAD_RUN run;
    run.first = first;
    for (PAD pad : pads) run.pads[run.count++] = pad;
    return run;
}

// The peer (player 2) pressed Up on pass 3 to leave the title; this side
// hears of it only after pass 6 ran on the guess "no key".
TEST_F(Rollback, ALatePadRunsThePastAgainSilentlyAndTheMusicFollows) {
    ROLLBACK session(SIDE_HOST, 0, TEST_SEED, PASS_UNDRAWN);
    std::vector<uint32_t> confirmed;
    session.onConfirmed = [&](uint32_t frame, const GAME_STATE&) { confirmed.push_back(frame); };
    session.AddRemotePads(Pads(0, {0, 0}));
    for (int pass = 0; pass < 7; ++pass) session.Advance(0);
    EXPECT_EQ(session.Present().scene, SCENE_TITLE);
    KitTakeRecordedCalls();

    session.AddRemotePads(Pads(2, {0, PAD_UP, 0, 0, 0, 0}));
    session.PeerHolds(8);
    session.Advance(0);
    EXPECT_EQ(session.LastRollback(), 4u) << "passes 3 to 6 again";
    EXPECT_EQ(session.Present().scene, SCENE_SELECT);
    EXPECT_EQ(session.Present().music, 0);
    const std::vector<KitCall> calls = KitTakeRecordedCalls();
    EXPECT_TRUE(EffectSlots(calls).empty()) << "the decide sound of pass 3 is not heard late";
    const std::vector<KitCall> plays = CallsNamed(calls, "PlaySound");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].args, (std::vector<int64_t>{FAKE_BGM, 3, 1})) << "the menu music, looped";
    EXPECT_EQ(confirmed.size(), 7u) << "pass 7 waits for the peer to hold this side's pad for it";

    // The same pad again changes nothing; a different one for a held pass is ignored.
    session.AddRemotePads(Pads(3, {PAD_UP, PAD_DOWN}));
    session.Advance(0);
    EXPECT_EQ(session.LastRollback(), 0u);
}

TEST_F(Rollback, PassesWaitRatherThanGuessPastTheWindow) {
    ROLLBACK session(SIDE_JOIN, 2, TEST_SEED, PASS_UNDRAWN);
    uint32_t ran = 0;
    while (session.MayAdvance()) {
        session.Advance(0);
        ++ran;
    }
    EXPECT_EQ(ran, ROLLBACK_WINDOW);
    session.AddRemotePads(Pads(0, {0}));
    EXPECT_TRUE(session.MayAdvance());
    EXPECT_EQ(session.Confirmed(), 0u) << "the peer has not said it holds this side's pads";
    session.PeerHolds(1);
    session.Advance(0);
    EXPECT_EQ(session.Confirmed(), 1u);
}

}  // namespace
