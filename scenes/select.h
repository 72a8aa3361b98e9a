#pragma once
// Character and stage select.
#include <cstdint>
#include <memory>

enum : int32_t { SELECT_PHASE_CHARA = 0, SELECT_PHASE_STAGE = 1 };

constexpr int32_t GRID_CELLS = 13;
constexpr int32_t RANDOM_CELL = 6;
constexpr int32_t STAGE_ROWS = 5;

struct SELECT_MENU_RECORD {
    int32_t phase = SELECT_PHASE_CHARA;
    int32_t cursor1P = RANDOM_CELL;
    int32_t cursor2P = RANDOM_CELL;
    int32_t decided1P = 0;
    int32_t decided2P = 0;
    int32_t stageCursor = 4;
};

// Created by InitGlobals with its start values, freed by FreeGlobals.
extern std::unique_ptr<SELECT_MENU_RECORD> SELECT_MENU;

extern const char GRID_LETTERS[GRID_CELLS + 1];
extern const char CHARA_NAMES[GRID_CELLS][10];
extern const char STAGE_NAMES[STAGE_ROWS][10];

void UpdateSelect();
void DrawSelect();
