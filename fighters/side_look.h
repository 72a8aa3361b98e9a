#pragma once
// The two sides' colours: a fighter picture is subtracted from the screen
// through its side's tint, so a white figure shows red for player 1 and blue
// for player 2. The select's previews use the same look.
#include "platform/kit.h"

struct TINT {
    int r, g, b;
};
constexpr TINT TINT_1P = {0, 255, 255};  // only green and blue are subtracted: red on white
constexpr TINT TINT_2P = {255, 255, 0};  // only red and green: blue on white
constexpr TINT TINT_NONE = {255, 255, 255};

inline void ApplyTint(const TINT& tint) { KitSetTint(tint.r, tint.g, tint.b); }
