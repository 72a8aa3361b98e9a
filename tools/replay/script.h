#pragma once
// Replay scripts: which keys are down on which pass, and when to stop.
//
//   # comment             blank lines are ignored too
//   seed N                optional, once, before any frame line
//   F KEY...              from pass F on exactly these keys are down ("F -": none)
//   end F                 run passes 0 .. F-1, then shut down; required, last
//
// KEY is one of ESC W A S D R UP LEFT RIGHT DOWN, in any letter case.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct KeyChange {
    int32_t frame;
    std::vector<int> keys;  // scan codes
};

struct ReplayScript {
    std::optional<uint32_t> seed;
    std::vector<KeyChange> changes;  // frames strictly increasing
    int32_t end = 0;
};

struct ScriptError {
    int line;
    std::string what;
};

// Parses a whole script. On failure returns the first error, with its line number.
bool ParseReplayScript(const std::string& text, ReplayScript& script, ScriptError& error);

// Parses a decimal number into [0, max]; false on anything else.
bool ParseCount(const std::string& token, uint64_t max, uint64_t& value);
