// How the input delay trades against rollback: two peers in one process
// over a simulated network, each played by a random player at its own keys
// for a fixed number of passes, at several round trips and delays. Prints
// one JSON line per pair: the share of passes that ran the past again, the
// passes run again per pass, the deepest rollback and the passes stalled.
//
//   drumash-bench-delay [PASSES]
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/shell.h"
#include "bench/bench_game.h"
#include "online/peer.h"
#include "platform/headless.h"
#include "platform/net_simulated.h"
#include "tools/soak/random_player.h"

namespace {

constexpr int ROUND_TRIPS_MS[] = {20, 60, 100, 150};
constexpr int DELAYS[] = {0, 1, 2, 3, 4};
constexpr int JITTER_MS = 10;
constexpr double LOSS = 0.02;

struct SIDE {
    std::unique_ptr<ONLINE_PEER> peer;
    RandomPlayer player;
    int64_t lastPass = -FRAME_MS;
    uint32_t passes = 0, rolledBack = 0, passesRunAgain = 0, deepest = 0, stalls = 0;
};

PAD OwnPad(const uint8_t keys[256], ONLINE_SIDE side) {
    uint8_t own[KEY_CODES] = {};
    const int host[] = {KEY_W, KEY_A, KEY_S, KEY_D};
    const int join[] = {KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN};
    for (int key : side == SIDE_HOST ? host : join) own[key] = keys[key];
    return PadFromKeys(own);
}

void Step(SIDE& side, ONLINE_SIDE which, int64_t now) {
    side.peer->Service(now);
    if (!side.peer->Playing() || now - side.lastPass < FRAME_MS) return;
    const ONLINE_PEER::TIMING timing = side.peer->PassDue();
    if (timing == ONLINE_PEER::PASS_STALLED) {
        ++side.stalls;
        return;
    }
    side.lastPass = now;
    if (timing == ONLINE_PEER::PASS_SKIPPED) return;
    uint8_t keys[KEY_CODES] = {};
    side.player.Press(side.peer->Session()->Present(), keys);
    side.peer->RunPass(OwnPad(keys, which), now);
    const uint32_t again = side.peer->Session()->LastRollback();
    ++side.passes;
    side.rolledBack += again > 0;
    side.passesRunAgain += again;
    side.deepest = std::max(side.deepest, again);
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t passes = argc > 1 ? static_cast<uint32_t>(std::atoi(argv[1])) : 6000;
    if (!StartBenchGame(BenchBackend::HEADLESS, 1)) return 1;
    for (int rtt : ROUND_TRIPS_MS) {
        for (int delay : DELAYS) {
            const NET_CONDITIONS way{rtt / 2 - JITTER_MS / 2, JITTER_MS, LOSS, 0, 0};
            SimulatedWire wire(way, way, 7);
            PEER_SETTINGS settings;
            settings.delay = delay;
            settings.seed = 11;
            settings.present = PASS_UNDRAWN;
            SIDE host{std::make_unique<ONLINE_PEER>(wire.HostEnd(), settings, 0), RandomPlayer(3)};
            settings.side = SIDE_JOIN;
            SIDE join{std::make_unique<ONLINE_PEER>(wire.JoinEnd(), settings, 0), RandomPlayer(4)};
            for (int64_t now = 0; host.passes < passes && !host.peer->Ended(); ++now) {
                wire.SetNow(now);
                Step(host, SIDE_HOST, now);
                Step(join, SIDE_JOIN, now);
                KitTakeRecordedCalls();
            }
            const double all = host.passes + join.passes;
            std::printf(
                "{\"rtt_ms\": %d, \"delay\": %d, \"rolled_back\": %.3f, \"run_again_per_pass\": %.3f, "
                "\"deepest\": %u, \"stalled_ms\": %u}\n",
                rtt, delay, (host.rolledBack + join.rolledBack) / all,
                (host.passesRunAgain + join.passesRunAgain) / all, std::max(host.deepest, join.deepest),
                host.stalls + join.stalls);
            std::fflush(stdout);
        }
    }
    StopBenchGame();
    return 0;
}
