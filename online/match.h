#pragma once
// An online match on the started kit with the assets loaded: the waiting
// screen until the two games have greeted each other, the paced passes of
// the match, and its end (the recording, a desync report, a message).
#include <cstdint>
#include <functional>
#include <string>

#include "app/game_state.h"
#include "online/pad.h"

// The one UDP port a host waits on unless told another.
constexpr uint16_t DEFAULT_PORT = 7221;
// A joining game gives up when nobody answers within this long.
constexpr int64_t JOIN_WAIT_MS = 10000;
// Own keys take effect this many passes after they are read (see README).
constexpr int DEFAULT_INPUT_DELAY = 2;

struct ONLINE_OPTIONS {
    ONLINE_SIDE side = SIDE_HOST;
    std::string host;  // the host to join
    uint16_t port = DEFAULT_PORT;
    int delay = DEFAULT_INPUT_DELAY;
    uint32_t seed = 0;           // the host's seed for the match
    std::string recordPath;      // where the confirmed keys go, if anywhere
    int64_t connectLimitMs = 0;  // how long to wait for the peer; 0: until Escape
    bool showEnd = true;         // show why a match ended early, in the window
};

// The clock the passes are paced on, in milliseconds, and a short wait.
struct ONLINE_CLOCK {
    std::function<int64_t()> nowMs;
    std::function<void()> idle;
};

// What a tool may see of a match: each pass drawn (by its number) and each
// confirmed pass with the state after it.
struct ONLINE_WATCH {
    std::function<void(uint32_t frame)> afterPresent;
    std::function<void(uint32_t frame, const GAME_STATE& after)> confirmed;
};

// The kit's own clock, without its 31-bit wrap.
ONLINE_CLOCK KitClock();

// Plays the match and returns the exit status (README, "Playing online").
int RunOnlineMatch(const ONLINE_OPTIONS& options, const ONLINE_CLOCK& clock, const ONLINE_WATCH& watch = {});
