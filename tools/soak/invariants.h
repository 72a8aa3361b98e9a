#pragma once
// What the battle guarantees at the end of every frame it runs. The soak
// checks these after each battle frame; the tests check that they catch faults.
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/battle.h"

// The fighters' cells at the top of a pass, before UpdateBattle moved them.
struct FrameStart {
    int32_t pos1 = 0;
    int32_t pos2 = 0;
};

// Every rule the battle record breaks after a frame of UpdateBattle that
// began with the fighters on `start`; empty when all hold. Needs both
// fighters and the stage.
std::vector<std::string> BattleViolations(const BATTLE_RECORD& battle, const FrameStart& start);

// The fields the rules read, on one line, for a violation report.
std::string DescribeBattle(const BATTLE_RECORD& battle, const FrameStart& start);
