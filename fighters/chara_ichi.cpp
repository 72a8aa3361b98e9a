// CHARA_ICHI: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA ICHI = {"ICHI", 1050, {
    // jaku
    {27, START_IMMUNE, 10, 5, 90,
     {{IMG_KAMAE, 0},
      {IMG_KENTA_HISSATSU0, 10, PLACE_RAISED},
      {IMG_KENTA_HISSATSU1, 30, PLACE_RAISED},
      {IMG_KENTA_HISSATSU2, 50, PLACE_RAISED}}},
    // kyou
    {28, START_STANDARD, 17, 5, 89,
     {{IMG_KAMAE, 0},
      {IMG_ICHI_KYOU0, 17, PLACE_SHIFTED},
      {IMG_ICHI_KYOU1, 53}}},
    // hissatsu
    {29, START_STANDARD, 17, NO_CANCEL, 137,
     {{IMG_KAMAE, 0},
      {IMG_ICHI_HISSATSU0, 17, PLACE_OFFSET},
      {IMG_ICHI_HISSATSU1, 77}}},
}};

}  // namespace

void CHARA_ICHI::Draw() { DrawFighter(ICHI); }
void CHARA_ICHI::UpdateJaku() { UpdateMove(ICHI, STATE_JAKU); }
void CHARA_ICHI::UpdateKyou() { UpdateMove(ICHI, STATE_KYOU); }
void CHARA_ICHI::UpdateHissatsu() { UpdateMove(ICHI, STATE_HISSATSU); }
void CHARA_ICHI::StartJaku() { StartMove(ICHI, STATE_JAKU); }
void CHARA_ICHI::StartKyou() { StartMove(ICHI, STATE_KYOU); }
void CHARA_ICHI::StartHissatsu() { StartMove(ICHI, STATE_HISSATSU); }
int32_t CHARA_ICHI::MaxHp() const { return ICHI.maxHp; }
const char* CHARA_ICHI::Name() const { return ICHI.name; }
