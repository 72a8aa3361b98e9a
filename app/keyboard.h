#pragma once
// The keyboard snapshot taken once per frame, and key edges.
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

// Edge codes returned by KeyEdge.
enum : int { EDGE_NONE = 0, EDGE_PRESSED = 1, EDGE_RELEASED = 2, EDGE_HELD = 3 };

extern uint8_t keyNow[256];
extern uint8_t keyPrev[256];

// Both snapshots all up, as at program start.
void ResetKeyboard();
// keyPrev = keyNow, then keyNow from the kit. First step of every pass.
void TakeKeyboardSnapshot();
// keyNow[k] + 2 * keyPrev[k].
int KeyEdge(int k);
