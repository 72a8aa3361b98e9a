// Only the keys of the game's roles are written: no other key changes a pass.
#include "app/key_record.h"

#include <cstdio>

#include "app/key_names.h"

void KEY_RECORDING::AddPass(const uint8_t down[KEY_CODES]) {
    std::string keys;
    bool changed = false;
    for (const KEY_NAME& key : KEY_NAMES) {
        // The script's end line stands for Escape.
        if (key.code == KEY_ESCAPE) continue;
        const uint8_t isDown = down[key.code] ? 1 : 0;
        // last_ starts all zero, so a first pass with no key down writes no line.
        changed = changed || isDown != last_[key.code];
        last_[key.code] = isDown;
        if (isDown) keys += std::string(" ") + key.name;
    }
    // A pass where every key was let go writes, for example, "12 -".
    if (changed) lines_ += std::to_string(passes_) + (keys.empty() ? " -" : keys) + "\n";
    // Passes are counted even when no line is written, so the line numbers and the end stay true.
    ++passes_;
}

std::string KEY_RECORDING::Script() const {
    return "seed " + std::to_string(seed_) + "\n" + lines_ + "end " + std::to_string(passes_) + "\n";
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered text can fail on close, so fclose's result counts too.
    return std::fclose(file) == 0 && written;
}
