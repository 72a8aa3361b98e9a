#pragma once
// The names of the keys the game reads, as replay scripts and recordings
// write them.
#include "app/keyboard.h"

struct KEY_NAME {
    const char* name;
    int code;
};

constexpr KEY_NAME KEY_NAMES[] = {
    {"ESC", KEY_ESCAPE}, {"W", KEY_W},   {"A", KEY_A},       {"S", KEY_S},         {"D", KEY_D},
    {"R", KEY_R},        {"UP", KEY_UP}, {"LEFT", KEY_LEFT}, {"RIGHT", KEY_RIGHT}, {"DOWN", KEY_DOWN},
};
