#pragma once
// The keyboard snapshot taken once per pass, and key edges.
#include <cstdint>

// DirectInput scan codes of the keys the game reads.
enum : int {
    KEY_ESCAPE = 1,
    KEY_W = 17,
    KEY_R = 19,
    KEY_A = 30,
    KEY_S = 31,
    KEY_D = 32,
    KEY_UP = 200,
    KEY_LEFT = 203,
    KEY_RIGHT = 205,
    KEY_DOWN = 208,
};

constexpr int KEY_CODES = 256;

// Edge codes returned by KeyEdge.
enum : int { EDGE_NONE = 0, EDGE_PRESSED = 1, EDGE_RELEASED = 2, EDGE_HELD = 3 };

// This pass's snapshot and the one before: 1 for each key down, by scan code.
struct KEYBOARD {
    uint8_t keyNow[KEY_CODES];
    uint8_t keyPrev[KEY_CODES];
};

// keyPrev = keyNow, then keyNow = `down`. First step of every pass.
void TakeKeyboardSnapshot(KEYBOARD& keys, const uint8_t down[KEY_CODES]);
// keyNow[k] + 2 * keyPrev[k].
int KeyEdge(const KEYBOARD& keys, int k);
