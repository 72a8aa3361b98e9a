#pragma once
// A character as data: what PLAYER's generic move and drawing routines step
// through. Each chara_*.cpp defines one CHARACTER, named CHARA_ and the
// character's name; fighters/roster.h lists them.
#include <cstdint>

#include "fighters/attack_table.h"

// Where a picture's top-left corner goes, relative to the fighter's cell.
enum PLACEMENT : int32_t {
    PLACE_STANDARD,  // on the ground
    PLACE_RAISED,    // 150 pixels higher
    PLACE_SHIFTED,   // 150 pixels further left for player 2 only
    PLACE_OFFSET,    // 75 pixels left and up, for both players
};

// How a move begins: the wind-up takes four thirds (standard), cannot be hit
// (immune), or first steps one cell forward (stepping).
enum START_KIND : int32_t { START_STANDARD, START_IMMUNE, START_STEPPING };

constexpr int32_t NEVER_SHOWN = INT32_MAX;
constexpr int32_t NO_SLOT = -1;

// One picture of a move, shown from stateTime `from` until the next one's.
struct PICTURE {
    int32_t slot = NO_SLOT;
    int32_t from = NEVER_SHOWN;
    PLACEMENT placement = PLACE_STANDARD;
};

constexpr int MAX_MOVE_PICTURES = 4;
constexpr int32_t NO_CANCEL = 0;
constexpr int32_t BUFFER_FRAMES = 10;  // the command buffer opens this many frames before the end

struct MOVE_DATA {
    ATTACK_DATA attack;  // announced on the active frame
    START_KIND start;
    int32_t active;        // stateTime of the attack; the wind-up's hitMode ends here
    int32_t cancelBefore;  // the other attack key turns the move into the hissatsu while stateTime < this
    int32_t end;           // stateTime of the return to idle
    PICTURE pictures[MAX_MOVE_PICTURES];
};

constexpr int MOVE_COUNT = 3;  // jaku, kyou, hissatsu: states STATE_JAKU onward

struct CHARACTER {
    const char* name;  // in capitals, as the screens show it
    int32_t maxHp;
    MOVE_DATA moves[MOVE_COUNT];
};
