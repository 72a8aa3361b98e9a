// CHARA_JOHNSON: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA JOHNSON = {"JOHNSON", 1800, {
    // jaku
    {6, START_STANDARD, 10, 5, 30,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_JAKU0, 10},
      {IMG_TAKASHI_JAKU1, 20}}},
    // kyou
    {7, START_STANDARD, 20, 5, 65,
     {{IMG_KAMAE, 0},
      {IMG_JOHNSON_KYOU0, 20, PLACE_SHIFTED},
      {IMG_JOHNSON_KYOU1, 42, PLACE_SHIFTED}}},
    // hissatsu
    {8, START_STANDARD, 10, NO_CANCEL, 60,
     {{IMG_KAMAE, 0},
      {IMG_JOHNSON_HISSATSU0, 10, PLACE_RAISED},
      {IMG_JOHNSON_HISSATSU1, 35}}},
}};

}  // namespace

void CHARA_JOHNSON::Draw() { DrawFighter(JOHNSON); }
void CHARA_JOHNSON::UpdateJaku() { UpdateMove(JOHNSON, STATE_JAKU); }
void CHARA_JOHNSON::UpdateKyou() { UpdateMove(JOHNSON, STATE_KYOU); }
void CHARA_JOHNSON::UpdateHissatsu() { UpdateMove(JOHNSON, STATE_HISSATSU); }
void CHARA_JOHNSON::StartJaku() { StartMove(JOHNSON, STATE_JAKU); }
void CHARA_JOHNSON::StartKyou() { StartMove(JOHNSON, STATE_KYOU); }
void CHARA_JOHNSON::StartHissatsu() { StartMove(JOHNSON, STATE_HISSATSU); }
int32_t CHARA_JOHNSON::MaxHp() const { return JOHNSON.maxHp; }
const char* CHARA_JOHNSON::Name() const { return JOHNSON.name; }
