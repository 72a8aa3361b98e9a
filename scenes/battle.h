#pragma once
// The battle: two fighters, a stage, and the phase machine of a match.
#include <cstdint>
#include <memory>

#include "fighters/player.h"

enum : int32_t {
    PHASE_INTRO = 0,
    PHASE_FIGHT = 1,
    PHASE_KO = 2,
    PHASE_DOUBLE_KO = 3,
    PHASE_TIME_UP = 4,
    PHASE_MATCH_END = 5,
};

constexpr int32_t ROUND_FRAMES = 1500;
constexpr int32_t WINS_TO_WIN = 5;
constexpr int32_t STAGE_RANDOM = 4;

struct STAGE {
    int32_t index;
};

struct STAGE_BOUNDS_ROW {
    int32_t left;
    int32_t right;
};
extern const STAGE_BOUNDS_ROW STAGE_BOUNDS[4];

struct BATTLE_RECORD {
    std::unique_ptr<PLAYER> player1;
    std::unique_ptr<PLAYER> player2;
    std::unique_ptr<STAGE> stage;
    int32_t phase = 0;
    int32_t phaseTime = -1;
    int32_t round = 1;
    int32_t wins1 = 0;
    int32_t wins2 = 0;
    int32_t roundTimer = ROUND_FRAMES;
};

// Created by InitGlobals with no fighters and no stage, freed by FreeGlobals.
extern std::unique_ptr<BATTLE_RECORD> BATTLE;

void CreateFighters(int32_t cell1P, int32_t cell2P);
void ChooseStage(int32_t choice);
void StartMatch();
void UpdateBattle();
void StepFighters();
void Judge();
void EndRound();
// Destroys player 1, player 2, then the stage, then the record (shut-down order).
void FreeBattle();
