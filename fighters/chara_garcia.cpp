// CHARA_GARCIA: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA GARCIA = {"GARCIA", 2250, {
    // jaku
    {9, START_STANDARD, 15, 5, 38,
     {{IMG_GARCIA_KAMAE, 0},
      {IMG_GARCIA_JAKU0, 15},
      {IMG_GARCIA_JAKU1, 26}}},
    // kyou
    {10, START_STANDARD, 42, 5, 142,
     {{IMG_GARCIA_KAMAE, 0},
      {IMG_GARCIA_KYOU0, 42, PLACE_SHIFTED},
      {IMG_GARCIA_KYOU1, 92, PLACE_SHIFTED}}},
    // hissatsu
    {11, START_STANDARD, 15, NO_CANCEL, 115,
     {{IMG_GARCIA_KAMAE, 0},
      {IMG_GARCIA_HISSATSU0, 15},
      {IMG_GARCIA_HISSATSU1, 65}}},
}};

}  // namespace

void CHARA_GARCIA::Draw() { DrawFighter(GARCIA); }
void CHARA_GARCIA::UpdateJaku() { UpdateMove(GARCIA, STATE_JAKU); }
void CHARA_GARCIA::UpdateKyou() { UpdateMove(GARCIA, STATE_KYOU); }
void CHARA_GARCIA::UpdateHissatsu() { UpdateMove(GARCIA, STATE_HISSATSU); }
void CHARA_GARCIA::StartJaku() { StartMove(GARCIA, STATE_JAKU); }
void CHARA_GARCIA::StartKyou() { StartMove(GARCIA, STATE_KYOU); }
void CHARA_GARCIA::StartHissatsu() { StartMove(GARCIA, STATE_HISSATSU); }
int32_t CHARA_GARCIA::MaxHp() const { return GARCIA.maxHp; }
const char* CHARA_GARCIA::Name() const { return GARCIA.name; }
