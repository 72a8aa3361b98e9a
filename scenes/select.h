#pragma once
// Character and stage select.
#include <cstdint>

#include "fighters/roster.h"
#include "scenes/stages.h"

struct GAME_STATE;

enum : int32_t { SELECT_PHASE_CHARA = 0, SELECT_PHASE_STAGE = 1 };

struct SELECT_MENU_RECORD {
    int32_t phase = SELECT_PHASE_CHARA;
    int32_t cursor1P = RANDOM_CELL;
    int32_t cursor2P = RANDOM_CELL;
    int32_t decided1P = 0;
    int32_t decided2P = 0;
    int32_t stageCursor = STAGE_RANDOM;
};

// From the title: the cursors keep the previous visit's choices, the
// decisions start over, and the menu music starts.
void EnterSelect(GAME_STATE& game);
void UpdateSelect(GAME_STATE& game);
void DrawSelect(const GAME_STATE& game);
