// One snapshot of the keyboard per pass, so every test within a frame sees
// the same keys and a press counts in exactly one frame.
#include "app/keyboard.h"

#include <cstring>

#include "platform/kit.h"

uint8_t keyNow[256];
uint8_t keyPrev[256];

// Called by InitGlobals before the first pass.
void ResetKeyboard() {
    std::memset(keyNow, 0, sizeof keyNow);
    std::memset(keyPrev, 0, sizeof keyPrev);
}

// Called by the main loop as the first step of every pass, and nowhere else.
void TakeKeyboardSnapshot() {
    std::memcpy(keyPrev, keyNow, sizeof keyNow);
    KitGetKeyboard(keyNow);
}

int KeyEdge(int k) {
    return keyNow[k] + 2 * keyPrev[k];
}
