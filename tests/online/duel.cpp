/*
 * Runs two online peers in one process over a simulated wire on a virtual millisecond clock, each
 * driven by a random player limited to its own keys. RunUntil advances the clock one millisecond
 * at a time. Each millisecond it sets the wire's time, calls the optional everyMs hook, then steps
 * the host and then the join side. Step services the peer's network every millisecond but runs at
 * most one pass per FRAME_MS.
 */
#include "tests/online/duel.h"

#include "assets/sound_bank.h"
#include "platform/headless.h"

namespace {

// Both sides share one fingerprint, so the greeting accepts them, and only the host's settings
// carry the seed.
PEER_SETTINGS Settings(ONLINE_SIDE side, int delay, uint32_t seed) {
    PEER_SETTINGS settings;
    settings.side = side;
    settings.delay = delay;
    settings.seed = side == SIDE_HOST ? seed : 0;
    settings.print = FINGERPRINT{1, 2, 3};
    settings.present = PASS_UNDRAWN;
    return settings;
}

}  // namespace

PAD OwnPad(const uint8_t keys[256], ONLINE_SIDE side) {
    uint8_t own[KEY_CODES] = {};
    const int hostKeys[] = {KEY_W, KEY_A, KEY_S, KEY_D, KEY_R};
    const int joinKeys[] = {KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_R};
    // Keys outside this side's set stay zero, so presses meant for the other player never reach
    // this side's pad.
    for (int key : side == SIDE_HOST ? hostKeys : joinKeys) own[key] = keys[key];
    return PadFromKeys(own);
}

// The two players are seeded apart; seed 41, for example, gives 83 and 84.
Duel::Duel(const NET_CONDITIONS& conditions, int delay, uint32_t seed)
    : host{nullptr, RandomPlayer(seed * 2 + 1), {}, bgmCount},
      join{nullptr, RandomPlayer(seed * 2 + 2), {}, bgmCount},
      wire(conditions, conditions, seed) {
    host.peer = std::make_unique<ONLINE_PEER>(wire.HostEnd(), Settings(SIDE_HOST, delay, seed), 0);
    join.peer = std::make_unique<ONLINE_PEER>(wire.JoinEnd(), Settings(SIDE_JOIN, delay, seed), 0);
    for (DUEL_SIDE* side : {&host, &join})
        side->peer->onConfirmed = [side](uint32_t, const GAME_STATE& after) {
            side->confirmedSums.push_back(StateChecksum(after));
        };
}

void Duel::Step(DUEL_SIDE& side, ONLINE_SIDE which) {
    // bgmCount is global, so setting it before each side runs lets each side's game see its own
    // music list.
    bgmCount = side.bgmCount;
    side.peer->Service(now);
    if (side.peer->Ended() || now - side.lastPassMs < FRAME_MS) return;
    const ONLINE_PEER::TIMING timing = side.peer->PassDue();
    // A stall leaves lastPassMs alone, so the pass is tried again next millisecond; a skip uses up
    // the frame by waiting.
    if (timing == ONLINE_PEER::PASS_STALLED) return;
    side.lastPassMs = now;
    if (timing == ONLINE_PEER::PASS_SKIPPED) return;
    uint8_t keys[KEY_CODES] = {};
    side.player.Press(side.peer->Session()->Present(), keys);
    side.peer->RunPass(OwnPad(keys, which), now);
    side.rollbacks += side.peer->Session()->LastRollback();
    side.deepest = std::max(side.deepest, side.peer->Session()->LastRollback());
}

bool Duel::RunUntil(const std::function<bool(Duel&)>& done, int64_t limitMs) {
    for (const int64_t limit = now + limitMs; now < limit; ++now) {
        if (done(*this) || (host.peer->Ended() && join.peer->Ended())) return true;
        wire.SetNow(now);
        if (everyMs) everyMs(*this);
        Step(host, SIDE_HOST);
        if (now < joinAsleepFrom || now >= joinAsleepUntil) Step(join, SIDE_JOIN);
        KitTakeRecordedCalls();
    }
    return false;
}
