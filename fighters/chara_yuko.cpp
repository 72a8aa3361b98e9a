// CHARA_YUKO: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA YUKO = {"YUKO", 1800, {
    // jaku
    {21, START_STANDARD, 10, 5, 30,
     {{IMG_YUKO_KAMAE, 0},
      {IMG_YUKO_JAKU0, 10},
      {IMG_YUKO_JAKU1, 20}}},
    // kyou
    {22, START_STANDARD, 8, 5, 52,
     {{IMG_YUKO_KAMAE, 0},
      {IMG_YUKO_KYOU0, 8},
      {IMG_YUKO_KYOU1, 30}}},
    // hissatsu
    {23, START_STANDARD, 23, NO_CANCEL, 89,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_HISSATSU0, 23, PLACE_SHIFTED},
      {IMG_TAKASHI_HISSATSU1, 56, PLACE_SHIFTED}}},
}};

}  // namespace

void CHARA_YUKO::Draw() { DrawFighter(YUKO); }
void CHARA_YUKO::UpdateJaku() { UpdateMove(YUKO, STATE_JAKU); }
void CHARA_YUKO::UpdateKyou() { UpdateMove(YUKO, STATE_KYOU); }
void CHARA_YUKO::UpdateHissatsu() { UpdateMove(YUKO, STATE_HISSATSU); }
void CHARA_YUKO::StartJaku() { StartMove(YUKO, STATE_JAKU); }
void CHARA_YUKO::StartKyou() { StartMove(YUKO, STATE_KYOU); }
void CHARA_YUKO::StartHissatsu() { StartMove(YUKO, STATE_HISSATSU); }
int32_t CHARA_YUKO::MaxHp() const { return YUKO.maxHp; }
const char* CHARA_YUKO::Name() const { return YUKO.name; }
