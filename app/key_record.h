#pragma once
// A match written down as a replay script: the seed, the keys down from
// each pass on where they change, and the end. Played back by
// drumash-replay, it gives the same passes again.
#include <cstdint>
#include <string>

#include "app/keyboard.h"

class KEY_RECORDING {
public:
    explicit KEY_RECORDING(uint32_t seed) : seed_(seed) {}

    // The keys down in the next pass (Escape is never written: the end is).
    void AddPass(const uint8_t down[KEY_CODES]);
    uint32_t Passes() const { return passes_; }
    // The script: every pass added runs, and the replay ends after the last.
    std::string Script() const;

private:
    uint32_t seed_;
    uint32_t passes_ = 0;
    uint8_t last_[KEY_CODES] = {};
    std::string lines_;
};

// Writes text to a file; false when it cannot be written whole.
bool WriteTextFile(const std::string& path, const std::string& text);
