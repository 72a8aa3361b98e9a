#pragma once
// Every attack of the game, one row each, three rows per character.
#include <cstdint>

struct ATTACK_DATA {
    int32_t damage;
    int32_t reach;
    int32_t downTime;
    int32_t reaction;
    int32_t sound;
};

constexpr int ATTACK_ROWS = 36;
extern const ATTACK_DATA ATTACK_TABLE[ATTACK_ROWS];
