// One snapshot of the keyboard per pass, so every test within a pass sees
// the same keys and a press counts in exactly one pass.
#include "app/keyboard.h"

#include <cstring>

void TakeKeyboardSnapshot(KEYBOARD& keys, const uint8_t down[KEY_CODES]) {
    std::memcpy(keys.keyPrev, keys.keyNow, sizeof keys.keyNow);
    std::memcpy(keys.keyNow, down, sizeof keys.keyNow);
}

int KeyEdge(const KEYBOARD& keys, int k) { return keys.keyNow[k] + 2 * keys.keyPrev[k]; }
