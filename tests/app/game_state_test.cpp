// The game's state as a value: copies run side by side, a saved state played
// again, checksums that tell states apart, and the pass that runs them.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_state.h"
#include "app/pass.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr int GAME_KEYS[] = {KEY_W, KEY_A, KEY_S, KEY_D, KEY_R, KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN};

// Keys of a careless pair of players, the same for the same generator value.
struct KEY_SCRIPT {
    // The whole key stream to come follows from this word. Copying a KEY_SCRIPT therefore copies
    // every future snapshot, which the copy and replay tests rely on.
    uint32_t lcg;

    void Next(uint8_t down[KEY_CODES]) {
        // Keys outside GAME_KEYS stay up, Escape among them, so a scripted pass never quits.
        std::fill(down, down + KEY_CODES, 0);
        for (int key : GAME_KEYS) {
            // A linear congruential step that wraps modulo 2^32. It advances once per key, so each
            // key in GAME_KEYS draws its own number.
            lcg = lcg * 1664525u + 1013904223u;
            // R rarely, so that matches get far; the others often.
            const uint32_t chance = key == KEY_R ? 2 : 90;
            // Shifting right by 22 keeps the top 10 bits, 0..1023, so a key is down with
            // chance/1024. That is about 9% for 90, and about 0.2% for R at 2.
            down[key] = (lcg >> 22) < chance;
        }
    }
};

class GameState : public GameTest {
protected:
    // Into a battle between random characters on a random stage.
    void SetUp() override {
        GameTest::SetUp();
        // The random picks come from the generator held in the state, so a copy of the state picks
        // alike.
        EnterBattle(game, RANDOM_CELL, RANDOM_CELL, STAGE_RANDOM);
    }

    // Runs passes undrawn and returns each pass's checksum.
    static std::vector<uint64_t> Play(GAME_STATE& state, KEY_SCRIPT& keys, int passes) {
        std::vector<uint64_t> checksums;
        uint8_t down[KEY_CODES];
        for (int i = 0; i < passes; ++i) {
            keys.Next(down);
            // Every pass must finish as PASS_DONE; a quit here would cut the compared sequence
            // short.
            EXPECT_EQ(RunPass(state, down, PASS_UNDRAWN), PASS_DONE);
            checksums.push_back(StateChecksum(state));
        }
        return checksums;
    }
};

TEST_F(GameState, CopiesInTheMiddleOfABattleRunAlikePassForPass) {
    KEY_SCRIPT keys{7};
    Play(game, keys, 700);
    ASSERT_EQ(game.scene, SCENE_BATTLE);
    // After 700 passes the match must still be on and past round 1, so the copy is taken from a
    // state well into a battle.
    ASSERT_GT(game.battle.round, 1);

    // Plain assignment must carry everything a pass reads, or the two 20000-checksum sequences
    // would drift apart.
    GAME_STATE copy = game;
    KEY_SCRIPT copyKeys = keys;
    EXPECT_EQ(copy, game);
    EXPECT_EQ(StateChecksum(copy), StateChecksum(game));
    const std::vector<uint64_t> original = Play(game, keys, 20000);
    const std::vector<uint64_t> copied = Play(copy, copyKeys, 20000);
    EXPECT_EQ(original, copied);
    EXPECT_EQ(copy, game);
}

TEST_F(GameState, ARestoredStatePlaysTheSamePassesAgain) {
    KEY_SCRIPT keys{11};
    Play(game, keys, 300);
    const GAME_STATE saved = game;
    const KEY_SCRIPT savedKeys = keys;
    const std::vector<uint64_t> first = Play(game, keys, 5000);
    const GAME_STATE end = game;

    // Restoring the state and the key script together by assignment must give the same 5000
    // checksums and the same final state.
    game = saved;
    keys = savedKeys;
    EXPECT_EQ(Play(game, keys, 5000), first);
    EXPECT_EQ(game, end);
}

TEST_F(GameState, CopiesGivenDifferentKeysDiverge) {
    KEY_SCRIPT keys{3};
    Play(game, keys, 300);
    GAME_STATE copy = game;
    KEY_SCRIPT otherKeys{4};
    const std::vector<uint64_t> original = Play(game, keys, 2000);
    const std::vector<uint64_t> other = Play(copy, otherKeys, 2000);
    // Only the last checksum is compared, since early passes may agree while the differing keys
    // have not yet changed anything.
    EXPECT_NE(original.back(), other.back());
    EXPECT_NE(copy, game);
}

// Every field counts: a state that differs in any one byte has another checksum.
TEST_F(GameState, ChecksumSeesEveryField) {
    const uint64_t before = StateChecksum(game);
    struct Case {
        const char* what;
        void (*change)(GAME_STATE&);
    };
    // The changes reach into the nested parts, down to the generator's last word and player 2's
    // last field. A checksum or comparison that stopped short of the end of a part would therefore
    // miss one.
    const Case cases[] = {
        {"scene", [](GAME_STATE& g) { g.scene = SCENE_TITLE; }},
        {"frameCount", [](GAME_STATE& g) { g.frameCount += 1; }},
        {"a key of the previous snapshot", [](GAME_STATE& g) { g.keys.keyPrev[KEY_D] ^= 1; }},
        {"the generator's last word", [](GAME_STATE& g) { g.random.RandState[RAND_STATE_WORDS - 1] ^= 1; }},
        {"the generator's index", [](GAME_STATE& g) { g.random.RandIndex += 1; }},
        {"the stage cursor", [](GAME_STATE& g) { g.select.stageCursor ^= 1; }},
        {"the stage", [](GAME_STATE& g) { g.battle.stage.index ^= 1; }},
        {"player 2's character", [](GAME_STATE& g) { g.battle.player2.character ^= 1; }},
        {"player 2's last field", [](GAME_STATE& g) { g.battle.player2.noDamage ^= 1; }},
    };
    for (const Case& c : cases) {
        GAME_STATE changed = game;
        c.change(changed);
        // The checksum and operator== must each see the one-field change.
        EXPECT_NE(StateChecksum(changed), before) << c.what;
        EXPECT_NE(changed, game) << c.what;
    }
}

TEST_F(GameState, NewStatesAreEqualForEqualSeeds) {
    EXPECT_EQ(NewGameState(5), NewGameState(5));
    // Different seeds must already differ in the new state, so the seed reaches the state.
    EXPECT_NE(StateChecksum(NewGameState(5)), StateChecksum(NewGameState(6)));
}

using Pass = GameTest;

TEST_F(Pass, EscapeNowOrInThePreviousSnapshotQuitsBeforeTheUpdate) {
    uint8_t down[KEY_CODES] = {};
    down[KEY_ESCAPE] = 1;
    down[KEY_W] = 1;
    // Escape in this snapshot quits before any update: W is ignored, frameCount stays 0 and no kit
    // call is made.
    EXPECT_EQ(RunPass(game, down, PASS_DRAWN), PASS_QUIT);
    EXPECT_EQ(game.scene, SCENE_TITLE) << "W was not acted on";
    EXPECT_EQ(game.frameCount, 0u);
    EXPECT_TRUE(KitTakeRecordedCalls().empty());

    down[KEY_ESCAPE] = 0;
    // Escape is up now but still down in the previous snapshot, and that alone still quits.
    EXPECT_EQ(RunPass(game, down, PASS_DRAWN), PASS_QUIT) << "released in this snapshot";
    down[KEY_W] = 0;
    EXPECT_EQ(RunPass(game, down, PASS_DRAWN), PASS_DONE);
}

TEST_F(Pass, FrameCountWrapsToZeroAndCountsOn) {
    const uint8_t none[KEY_CODES] = {};
    // Starting 2 below 2^32, the three passes give 0xFFFFFFFF, 0, 1, so the unsigned counter wraps
    // instead of stopping.
    game.frameCount = 0xFFFFFFFE;
    std::vector<uint32_t> seen;
    for (int i = 0; i < 3; ++i) {
        RunPass(game, none, PASS_UNDRAWN);
        seen.push_back(game.frameCount);
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{0xFFFFFFFF, 0, 1}));
}

// An undrawn pass updates exactly as a drawn one, and draws nothing.
TEST_F(Pass, UndrawnPassesUpdateAsDrawnOnesAndDrawNothing) {
    KEY_SCRIPT keys{5};
    // The copy is taken before any pass, and both copies get the same snapshot each time, so they
    // must stay equal.
    GAME_STATE undrawn = game;
    uint8_t down[KEY_CODES];
    KitRecordDrawCalls(true);
    for (int i = 0; i < 600; ++i) {
        keys.Next(down);
        RunPass(game, down, PASS_DRAWN);
        const std::vector<KitCall> drawn = KitTakeRecordedCalls();
        RunPass(undrawn, down, PASS_UNDRAWN);
        const std::vector<KitCall> withoutDrawing = KitTakeRecordedCalls();
        ASSERT_EQ(undrawn, game) << "pass " << i;
        // A drawn pass always fills at least one box, which shows that recording is working.
        ASSERT_FALSE(CallsNamed(drawn, "FillBox").empty());
        // Only sound calls may be recorded during an undrawn pass.
        for (const KitCall& call : withoutDrawing)
            ASSERT_TRUE(call.op == "PlaySound" || call.op == "StopSound") << call;
    }
}

}  // namespace
