#pragma once
// The battle: two fighters, a stage, and the phase machine of a match.
#include <cstdint>

#include "fighters/player.h"

struct GAME_STATE;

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

struct STAGE {
    int32_t index = 0;
};

// Its fighters exist from the first battle start on (PLAYER::Exists).
struct BATTLE_RECORD {
    int32_t phase = PHASE_INTRO;
    int32_t phaseTime = -1;
    int32_t round = 1;
    int32_t wins1 = 0;
    int32_t wins2 = 0;
    int32_t roundTimer = ROUND_FRAMES;
    STAGE stage;
    PLAYER player1;
    PLAYER player2;
};

// The characters on two select grid cells (the random cell picks one) on a
// stage (STAGE_RANDOM picks one), ready for a match's first round.
void SetUpMatch(GAME_STATE& game, int32_t cell1P, int32_t cell2P, int32_t stageChoice);
// Into the battle from the select: the match is set up and the battle music starts.
void EnterBattle(GAME_STATE& game, int32_t cell1P, int32_t cell2P, int32_t stageChoice);
void UpdateBattle(GAME_STATE& game);
