#pragma once
// drumash-replay's online mode: a headless game that hosts or joins an
// online match and plays this side's keys from a script (W A S D or the
// arrows for its own player, R, and ESC or the script's end to quit), paced
// by the real clock. It prints the trace line of every confirmed pass.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "online/pad.h"
#include "tools/replay/script.h"

struct ONLINE_REPLAY {
    ONLINE_SIDE side = SIDE_HOST;
    std::string host;  // to join
    uint16_t port = 0;
    int delay = -1;  // -1: the game's default
    std::optional<uint32_t> seed;
    std::string recordPath;
};

// Returns the exit status of the match (0 after a normal end; see the
// README's "Playing online"), or 1 when the kit cannot start.
int ReplayOnline(const ONLINE_REPLAY& online, const ReplayScript& script, std::FILE* out, std::FILE* err);
