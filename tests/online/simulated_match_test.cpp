// Two peers in one process over a simulated network: whole matches under
// delay, jitter, loss, reordering and duplicates give the same confirmed
// timeline on both sides and in a plain replay of the recording; and the
// ways a match ends early.
#include <gtest/gtest.h>

#include <random>

#include "app/pass.h"
#include "assets/sound_bank.h"
#include "tests/online/duel.h"
#include "tests/support/game_fixture.h"
#include "tools/replay/script.h"

namespace {

// Thirty minutes of virtual time, the most a whole match may take.
constexpr int64_t MATCH_LIMIT_MS = 30LL * 60 * 1000;
// Twenty seconds of virtual time for a quit or a silence to end both peers.
constexpr int64_t END_LIMIT_MS = 20000;

// The checksums of the passes of a replay script run on one state.
std::vector<uint64_t> ReplayChecksums(const std::string& scriptText) {
    ReplayScript script;
    ScriptError error{};
    EXPECT_TRUE(ParseReplayScript(scriptText, script, error)) << error.line << ": " << error.what;
    GAME_STATE game = NewGameState(script.seed.value_or(0));
    std::vector<uint64_t> sums;
    ScriptKeys keys(script);
    for (int32_t pass = 0; pass < script.end; ++pass) {
        uint8_t down[KEY_CODES] = {};
        keys.NextPass(down);
        RunPass(game, down, PASS_UNDRAWN);
        // One checksum per pass, in order, so the list lines up with the confirmedSums a peer
        // collects, one per confirmed pass.
        sums.push_back(StateChecksum(game));
        KitTakeRecordedCalls();
    }
    return sums;
}

class SimulatedMatch : public GameTest {};

struct NETWORK {
    const char* name;
    NET_CONDITIONS conditions;
    int delay;
};

const NETWORK NETWORKS[] = {
    {"no delay", {0, 0, 0, 0, 0}, 2},
    {"50 ms round trip with jitter", {25, 10, 0.02, 0.02, 0.05}, 2},
    {"150 ms round trip, 10% loss, reordering, duplicates", {75, 30, 0.10, 0.05, 0.10}, 2},
    {"150 ms round trip without input delay", {60, 30, 0.10, 0.05, 0.10}, 0},
};

TEST_F(SimulatedMatch, WholeMatchesGiveOneTimelineOnBothSidesAndInAReplay) {
    // Each network gets its own seed, 41 to 44, for the wire and both players.
    uint32_t seed = 40;
    for (const NETWORK& network : NETWORKS) {
        SCOPED_TRACE(network.name);
        Duel duel(network.conditions, network.delay, ++seed);
        bool battled = false;
        bool matchOver = false;
        // Replaces the hook Duel set, so it must push the checksum itself; the match is over at
        // the first title after a battle.
        duel.host.peer->onConfirmed = [&](uint32_t, const GAME_STATE& after) {
            duel.host.confirmedSums.push_back(StateChecksum(after));
            battled = battled || after.scene == SCENE_BATTLE;
            matchOver = matchOver || (battled && after.scene == SCENE_TITLE);
        };
        ASSERT_TRUE(duel.RunUntil([&](Duel&) { return matchOver; }, MATCH_LIMIT_MS)) << "no whole match";
        // The host quits, and the join side must then learn of it over the same lossy wire.
        duel.host.peer->Quit(duel.now);
        ASSERT_TRUE(duel.RunUntil([](Duel& d) { return d.join.peer->Ended(); }, END_LIMIT_MS));

        EXPECT_EQ(duel.host.peer->End().kind, END_QUIT_HERE);
        EXPECT_EQ(duel.join.peer->End().kind, END_QUIT_THERE);
        // Both sides confirmed the same states and recorded the same keys, and a plain replay of
        // those keys gives the same states again.
        EXPECT_EQ(duel.host.confirmedSums, duel.join.confirmedSums);
        EXPECT_EQ(duel.host.peer->Recording(), duel.join.peer->Recording());
        EXPECT_EQ(ReplayChecksums(duel.host.peer->Recording()), duel.host.confirmedSums);
        // Rollbacks are required only where messages take time to arrive.
        if (network.conditions.delayMs > 0) {
            EXPECT_GT(duel.host.rollbacks + duel.join.rollbacks, 0u);
        }
        // No rollback ran more passes at once than the window allows.
        EXPECT_LE(std::max(duel.host.deepest, duel.join.deepest), ROLLBACK_WINDOW);
    }
}

// The two games see different music lists, which the greeting did not catch:
// the battle's music pick differs, and the checksums tell.
TEST_F(SimulatedMatch, StatesThatPartStopTheMatchOnBothSidesAtTheSamePass) {
    Duel duel({20, 5, 0.05, 0, 0}, 2, 7);
    // The join side's game sees one track while the host's sees the fixture's count, so the music
    // picked for the battle differs.
    duel.join.bgmCount = 1;
    // This is never done, so it returns true only if both peers ended before the limit.
    ASSERT_TRUE(duel.RunUntil([](Duel&) { return false; }, MATCH_LIMIT_MS));
    // Step leaves the global music count at the last stepped side's value; it is set back for the
    // replay and later tests.
    bgmCount = FAKE_TRACKS;
    const ONLINE_END& host = duel.host.peer->End();
    const ONLINE_END& join = duel.join.peer->End();
    ASSERT_EQ(host.kind, END_DESYNC);
    ASSERT_EQ(join.kind, END_DESYNC);
    EXPECT_EQ(host.frame, join.frame);
    // Each side's own checksum is the other side's peer checksum, so both compared the same pair
    // at the same pass.
    EXPECT_EQ(host.ownSum, join.peerSum);
    EXPECT_EQ(host.peerSum, join.ownSum);
    EXPECT_NE(host.ownSum, host.peerSum);
    // The parting is found at a checked pass, one whose number plus one is a multiple of
    // CHECK_EVERY.
    EXPECT_EQ((host.frame + 1) % CHECK_EVERY, 0u);
    // The report's keys replay to the host's side of the parting.
    const std::vector<uint64_t> replayed = ReplayChecksums(duel.host.peer->Recording());
    ASSERT_GT(replayed.size(), host.frame);
    // The replay's list is indexed by pass, so the entry at the parting frame is the host's state
    // there.
    EXPECT_EQ(replayed[host.frame], host.ownSum);
}

TEST_F(SimulatedMatch, APeerThatFallsSilentEndsTheMatchWithinAFewSeconds) {
    Duel duel({30, 10, 0, 0, 0}, 2, 9);
    // Ten seconds pass with nothing ending; false means the match is still running when the wire
    // is cut.
    ASSERT_FALSE(duel.RunUntil([](Duel&) { return false; }, 10000));
    const uint32_t passes = duel.host.peer->Session()->Frame();
    duel.wire.Cut();
    const int64_t cutAt = duel.now;
    ASSERT_TRUE(duel.RunUntil([](Duel&) { return false; }, END_LIMIT_MS));
    EXPECT_EQ(duel.host.peer->End().kind, END_SILENT);
    EXPECT_EQ(duel.join.peer->End().kind, END_SILENT);
    // Both notice the silence within SILENCE_MS, with 100 ms of slack for the millisecond
    // stepping.
    EXPECT_LE(duel.now - cutAt, SILENCE_MS + 100);
    // After the cut the host ran at most a window of guessed passes before it had to wait.
    EXPECT_LE(duel.host.peer->Session()->Frame(), passes + ROLLBACK_WINDOW) << "it waited, not guessed on";
}

// Broken messages from the peer's address are read, found bad and dropped:
// the match runs on as if they had never come.
TEST_F(SimulatedMatch, MalformedMessagesChangeNothing) {
    Duel duel({25, 10, 0.05, 0.02, 0.05}, 2, 11);
    std::mt19937 rng(5);
    uint8_t valid[NET_MAX_MESSAGE];
    PACKET inputs{};
    inputs.kind = PACKET_INPUTS;
    inputs.inputs.run.count = 3;
    // An INPUTS message with three pads, used as the base for damaged copies.
    const size_t validSize = WritePacket(inputs, valid);
    uint32_t injected = 0;
    duel.everyMs = [&](Duel& d) {
        if (d.now % 5 != 0) return;
        uint8_t bytes[NET_MAX_MESSAGE];
        size_t size = std::uniform_int_distribution<size_t>(0, 64)(rng);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(rng());
        if (d.now % 10 == 0) {  // a valid message cut short, or with one byte changed
            size = std::uniform_int_distribution<size_t>(1, validSize)(rng);
            std::copy(valid, valid + size, bytes);
            // Only a full copy has a byte flipped; XOR with 0xE0 changes that byte's top three
            // bits.
            if (size == validSize) bytes[std::uniform_int_distribution<size_t>(0, size - 1)(rng)] ^= 0xE0;
        }
        PACKET packet;
        uint8_t version = 0;
        // Only bytes the reader itself refuses are injected, so the outcome shows how the peer
        // handles bad input rather than random valid messages.
        if (ReadPacket(bytes, size, packet, version) != READ_BAD) return;
        d.wire.InjectToHost(bytes, size);
        ++injected;
    };
    // False means the match ran the whole minute without ending.
    ASSERT_FALSE(duel.RunUntil([](Duel&) { return false; }, 60000));
    // One try every 5 ms gives 12000 in a minute, and more than 1000 of them must have been bad.
    EXPECT_GT(injected, 1000u);
    duel.host.peer->Quit(duel.now);
    ASSERT_TRUE(duel.RunUntil([](Duel& d) { return d.join.peer->Ended(); }, END_LIMIT_MS));
    EXPECT_EQ(duel.join.peer->End().kind, END_QUIT_THERE);
    EXPECT_EQ(duel.host.confirmedSums, duel.join.confirmedSums);
    EXPECT_EQ(ReplayChecksums(duel.host.peer->Recording()), duel.host.confirmedSums);
}

TEST_F(SimulatedMatch, GamesThatDifferAreRefusedOnBothSidesNamingTheDifference) {
    struct Case {
        const char* what;
        FINGERPRINT joinPrint;
        ONLINE_SIDE joinSide;
        REFUSE_REASON reason;
    };
    // Each case changes one fingerprint field, or the side, from the host's.
    const FINGERPRINT same{1, 2, 3};
    const Case cases[] = {
        {"another version", {9, 2, 3}, SIDE_JOIN, REFUSE_GAME},
        {"other data files", {1, 9, 3}, SIDE_JOIN, REFUSE_DATA},
        {"another music folder", {1, 2, 9}, SIDE_JOIN, REFUSE_MUSIC},
        {"two hosts", same, SIDE_HOST, REFUSE_SIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain 40 ms wire each way, so only the greeting decides the outcome.
        SimulatedWire wire({40, 0, 0, 0, 0}, {40, 0, 0, 0, 0}, 1);
        PEER_SETTINGS hostSettings;
        hostSettings.print = same;
        PEER_SETTINGS joinSettings = hostSettings;
        joinSettings.side = c.joinSide;
        joinSettings.print = c.joinPrint;
        ONLINE_PEER host(wire.HostEnd(), hostSettings, 0);
        ONLINE_PEER join(wire.JoinEnd(), joinSettings, 0);
        for (int64_t now = 0; now < 1000 && !(host.Ended() && join.Ended()); ++now) {
            wire.SetNow(now);
            host.Service(now);
            join.Service(now);
        }
        for (const ONLINE_PEER* peer : {&host, &join}) {
            // Either side may be the one that refused, but both must name the same reason.
            EXPECT_TRUE(peer->End().kind == END_REFUSED_HERE || peer->End().kind == END_REFUSED_THERE);
            EXPECT_EQ(peer->End().reason, c.reason);
            EXPECT_EQ(peer->Session(), nullptr) << "no pass was run";
        }
    }
}

// The joining game's machine stops it for a third of a second: afterwards
// the host waits a pass now and then until both run the same pass at the
// same time again.
TEST_F(SimulatedMatch, TheSideThatRunsAheadWaitsUntilBothAgree) {
    Duel duel({30, 0, 0, 0, 0}, 2, 13);
    // The join side is not stepped from 3000 to 3332 ms, a third of a second.
    duel.joinAsleepFrom = 3000;
    duel.joinAsleepUntil = 3333;
    ASSERT_FALSE(duel.RunUntil([](Duel&) { return false; }, 20000));
    const int64_t gap = static_cast<int64_t>(duel.host.peer->Session()->Frame()) -
                        static_cast<int64_t>(duel.join.peer->Session()->Frame());
    // After the stall the two sides agree to within two passes.
    EXPECT_LE(std::abs(gap), 2);
    // At least one side must have waited a pass for time sync to close the gap.
    EXPECT_GT(duel.host.peer->TimeSyncWaits() + duel.join.peer->TimeSyncWaits(), 0u);
}

}  // namespace
