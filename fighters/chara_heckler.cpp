// CHARA_HECKLER: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA HECKLER = {"HECKLER", 1800, {
    // jaku
    {24, START_STANDARD, 10, 5, 30,
     {{IMG_HECKLER_KAMAE, 0},
      {IMG_HECKLER_JAKU0, 10},
      {IMG_HECKLER_JAKU1, 20}}},
    // kyou
    {25, START_STEPPING, 23, 3, 83,
     {{IMG_HECKLER_KAMAE, 0},
      {IMG_HECKLER_KYOU0, 23},
      {IMG_HECKLER_KYOU1, 53}}},
    // hissatsu
    {26, START_IMMUNE, 20, NO_CANCEL, 100,
     {{IMG_HECKLER_KAMAE, 0},
      {IMG_HECKLER_HISSATSU0, 20, PLACE_RAISED},
      {IMG_HECKLER_HISSATSU1, 60}}},
}};

}  // namespace

void CHARA_HECKLER::Draw() { DrawFighter(HECKLER); }
void CHARA_HECKLER::UpdateJaku() { UpdateMove(HECKLER, STATE_JAKU); }
void CHARA_HECKLER::UpdateKyou() { UpdateMove(HECKLER, STATE_KYOU); }
void CHARA_HECKLER::UpdateHissatsu() { UpdateMove(HECKLER, STATE_HISSATSU); }
void CHARA_HECKLER::StartJaku() { StartMove(HECKLER, STATE_JAKU); }
void CHARA_HECKLER::StartKyou() { StartMove(HECKLER, STATE_KYOU); }
void CHARA_HECKLER::StartHissatsu() { StartMove(HECKLER, STATE_HISSATSU); }
int32_t CHARA_HECKLER::MaxHp() const { return HECKLER.maxHp; }
const char* CHARA_HECKLER::Name() const { return HECKLER.name; }
