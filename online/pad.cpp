// The roles and the keys that give them: R is the same key for both players.
#include "online/pad.h"

namespace {

struct PAD_ROLE {
    PAD bit;
    int key1P;
    int key2P;
};

constexpr PAD_ROLE PAD_ROLES[] = {
    {PAD_UP, KEY_W, KEY_UP},       {PAD_DOWN, KEY_S, KEY_DOWN}, {PAD_LEFT, KEY_A, KEY_LEFT},
    {PAD_RIGHT, KEY_D, KEY_RIGHT}, {PAD_BACK, KEY_R, KEY_R},
};

}  // namespace

PAD PadFromKeys(const uint8_t down[KEY_CODES]) {
    PAD pad = 0;
    for (const PAD_ROLE& role : PAD_ROLES)
        if (down[role.key1P] || down[role.key2P]) pad |= role.bit;
    return pad;
}

void PressPad(PAD pad, ONLINE_SIDE side, uint8_t down[KEY_CODES]) {
    for (const PAD_ROLE& role : PAD_ROLES)
        if (pad & role.bit) down[side == SIDE_HOST ? role.key1P : role.key2P] = 1;
}
