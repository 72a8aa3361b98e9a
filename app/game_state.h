#pragma once
// The game's changing state as one value: everything a pass changes, and
// nothing else. It holds no pointers and nothing on the heap, so a copy is
// a whole second game: online play keeps the states of past passes to go
// back to, and two games can run side by side in one process. What never
// changes while the game runs (the characters' tables, the loaded pictures,
// sounds and fonts, the music list) stays outside it.
#include <cstdint>
#include <type_traits>

#include "app/keyboard.h"
#include "app/random.h"
#include "assets/sound_bank.h"
#include "scenes/battle.h"
#include "scenes/select.h"

enum : int32_t { SCENE_TITLE = 0, SCENE_SELECT = 1, SCENE_BATTLE = 2 };

struct GAME_STATE {
    int32_t scene = SCENE_TITLE;
    uint32_t frameCount = 0;  // every pass counts, whatever the scene; wraps to 0
    KEYBOARD keys = {};
    RANDOM random = {};
    SELECT_MENU_RECORD select = {};
    BATTLE_RECORD battle = {};
    int32_t music = NO_MUSIC;  // the music list entry this game has looping
};

// Copying, comparing and checksumming go by the bytes, which is sound only
// while the bytes are exactly the fields.
static_assert(std::is_trivially_copyable_v<GAME_STATE>, "a state copies as plain bytes");
static_assert(std::has_unique_object_representations_v<GAME_STATE>, "no padding anywhere in the state");

// The state at program start: the title, no key down, the generator seeded.
GAME_STATE NewGameState(uint32_t seed);

// A 64-bit digest of the whole state; equal states have equal checksums on
// every machine (all of them little-endian), so two peers can compare theirs.
uint64_t StateChecksum(const GAME_STATE& game);

bool operator==(const GAME_STATE& a, const GAME_STATE& b);
bool operator!=(const GAME_STATE& a, const GAME_STATE& b);
