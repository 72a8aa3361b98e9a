// CHARA_MICHAEL: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA MICHAEL = {"MICHAEL", 2250, {
    // jaku
    {33, START_STANDARD, 11, 5, 33,
     {{IMG_MICHAEL_KAMAE, 0},
      {IMG_MICHAEL_JAKU0, 11},
      {IMG_MICHAEL_JAKU1, 22}}},
    // kyou
    {34, START_STANDARD, 15, 5, 32,
     {{IMG_MICHAEL_KAMAE, 0},
      {IMG_MICHAEL_KYOU0, 15},
      {IMG_MICHAEL_KYOU1, 23}}},
    // hissatsu
    {35, START_IMMUNE, 13, NO_CANCEL, 93,
     {{IMG_MICHAEL_KAMAE, 0},
      {IMG_MICHAEL_HISSATSU0, 13},
      {IMG_MICHAEL_HISSATSU1, 23},
      {IMG_MICHAEL_HISSATSU2, 53}}},
}};

}  // namespace

void CHARA_MICHAEL::Draw() { DrawFighter(MICHAEL); }
void CHARA_MICHAEL::UpdateJaku() { UpdateMove(MICHAEL, STATE_JAKU); }
void CHARA_MICHAEL::UpdateKyou() { UpdateMove(MICHAEL, STATE_KYOU); }
void CHARA_MICHAEL::UpdateHissatsu() { UpdateMove(MICHAEL, STATE_HISSATSU); }
void CHARA_MICHAEL::StartJaku() { StartMove(MICHAEL, STATE_JAKU); }
void CHARA_MICHAEL::StartKyou() { StartMove(MICHAEL, STATE_KYOU); }
void CHARA_MICHAEL::StartHissatsu() { StartMove(MICHAEL, STATE_HISSATSU); }
int32_t CHARA_MICHAEL::MaxHp() const { return MICHAEL.maxHp; }
const char* CHARA_MICHAEL::Name() const { return MICHAEL.name; }
