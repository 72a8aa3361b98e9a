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

// The seed a replay runs with when neither the command line nor the script gives one.
constexpr uint32_t DEFAULT_REPLAY_SEED = 5489;
// The command line's seed, else the script's, else DEFAULT_REPLAY_SEED.
uint32_t ReplaySeed(const ReplayScript& script, std::optional<uint32_t> seed);

// The keys a script holds down, pass after pass: one call per keyboard
// snapshot, the first for pass 0. From the end pass on Escape is down too,
// the normal way out of the main loop.
class ScriptKeys {
public:
    explicit ScriptKeys(const ReplayScript& script) : script_(script) {}
    // Sets 1 for every key down on the next pass (the 256 bytes come zeroed).
    void NextPass(uint8_t keys[256]);
    // The pass the last call filled in; -1 before the first.
    int32_t Pass() const { return pass_; }

private:
    const ReplayScript& script_;
    int32_t pass_ = -1;
    size_t nextChange_ = 0;
    std::vector<int> keysDown_;
};
