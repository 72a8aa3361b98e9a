#pragma once
// One player's keys for one pass, as online play sends them: five roles,
// one bit each. Either W A S D or the arrows give a player's own roles; the
// game then sees them on player 1's or player 2's keys.
#include <cstdint>

#include "app/keyboard.h"

using PAD = uint8_t;

enum : PAD {
    PAD_UP = 1 << 0,     // decide, jaku (with PAD_DOWN: hissatsu)
    PAD_DOWN = 1 << 1,   // kyou
    PAD_LEFT = 1 << 2,   // cursor or step left
    PAD_RIGHT = 1 << 3,  // cursor or step right
    PAD_BACK = 1 << 4,   // R: back to the title
};
constexpr PAD PAD_ALL = PAD_UP | PAD_DOWN | PAD_LEFT | PAD_RIGHT | PAD_BACK;

// Which player a game plays online: the host is player 1 (red), the one
// who joins player 2 (blue).
enum ONLINE_SIDE : int { SIDE_HOST = 0, SIDE_JOIN = 1 };

// The roles down on a keyboard, from either set of keys.
PAD PadFromKeys(const uint8_t down[KEY_CODES]);
// Sets the keys of `side`'s player for the roles in `pad` (others untouched).
void PressPad(PAD pad, ONLINE_SIDE side, uint8_t down[KEY_CODES]);
