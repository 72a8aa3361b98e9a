#pragma once
// Every attack of the game: three rows per character, in roster order (jaku,
// kyou, hissatsu), so a fighter's move announces row roster index * 3 + move.
#include <cstdint>

struct ATTACK_DATA {
    int32_t damage;
    int32_t reach;     // cells in front of the attacker
    int32_t downTime;  // frames the victim stays down
    int32_t reaction;  // the knock-down state the victim enters
    int32_t sound;     // sound bank slot played on the hit
};

// The attack table's row `row`, which lives in its character's table.
const ATTACK_DATA& AttackRow(int32_t row);
