#pragma once
// Shared set-up of the scene tests: a game state on the headless kit with
// fake handles in every asset slot, and the scene's own operations on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_state.h"
#include "assets/sound_bank.h"
#include "scenes/battle.h"
#include "scenes/select.h"
#include "tests/support/game_fixture.h"

class SceneTest : public GameTest {
protected:
    // One pass's keyboard snapshot in which exactly `keys` are down.
    void HoldKeys(std::initializer_list<int> keys) { ::HoldKeys(game.keys, keys); }

    // The name of the character on a select grid cell, from the roster.
    static const char* NameOnCell(int32_t cell) { return ROSTER[CHARACTER_AT_CELL[cell]].character->name; }
};
