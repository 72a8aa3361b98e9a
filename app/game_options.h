#pragma once
// The command line beyond "-window": online play and the recording.
//
//   -host [PORT]       wait for a peer on UDP PORT and play player 1
//   -join HOST[:PORT]  connect to a host and play player 2
//   -delay N           own keys count N passes after they are read (online)
//   -record FILE       write the match's keys as a replay script
//
// Any other argument is left alone, as it always was.
#include <optional>
#include <string>

#include "online/match.h"

struct GAME_OPTIONS {
    bool online = false;
    ONLINE_OPTIONS match;  // when online
    std::string recordPath;
};

// On failure returns what is wrong with which argument.
std::optional<std::string> ParseGameOptions(int argc, const char* const* argv, GAME_OPTIONS& options);
