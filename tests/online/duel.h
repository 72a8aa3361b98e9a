#pragma once
// Two online peers in one process over a simulated wire, each played by a
// careless random player at its own keys, on a virtual clock: the harness
// of the in-process online tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/shell.h"
#include "online/peer.h"
#include "platform/net_simulated.h"
#include "tools/soak/random_player.h"

struct DUEL_SIDE {
    std::unique_ptr<ONLINE_PEER> peer;
    RandomPlayer player;
    std::vector<uint64_t> confirmedSums;  // the state after each confirmed pass
    int32_t bgmCount;                     // the music list this side's game sees
    int64_t lastPassMs = -FRAME_MS;
    uint32_t rollbacks = 0;  // passes run again, in all
    uint32_t deepest = 0;    // the most passes run again at once
};

class Duel {
public:
    Duel(const NET_CONDITIONS& conditions, int delay, uint32_t seed);

    DUEL_SIDE host;
    DUEL_SIDE join;
    SimulatedWire wire;
    int64_t now = 0;
    // The joining game does nothing in this time, as on a machine that stalls.
    int64_t joinAsleepFrom = 0;
    int64_t joinAsleepUntil = 0;

    // Called every virtual millisecond before the peers run.
    std::function<void(Duel&)> everyMs;

    // Runs both sides until `done` says so or both have ended; false when
    // `limitMs` of virtual time went by first.
    bool RunUntil(const std::function<bool(Duel&)>& done, int64_t limitMs);

private:
    void Step(DUEL_SIDE& side, ONLINE_SIDE which);
};

// The pads of one side's own keys among those the random player pressed.
PAD OwnPad(const uint8_t keys[256], ONLINE_SIDE side);
