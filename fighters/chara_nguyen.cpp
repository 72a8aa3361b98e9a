// CHARA_NGUYEN: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA NGUYEN = {"NGUYEN", 1800, {
    // jaku
    {18, START_STANDARD, 10, 5, 30,
     {{IMG_KAMAE, 0},
      {IMG_NGUYEN_JAKU0, 10},
      {IMG_NGUYEN_JAKU1, 20}}},
    // kyou
    {19, START_STEPPING, 14, 3, 38,
     {{IMG_KAMAE, 0},
      {IMG_NGUYEN_KYOU0, 14},
      {IMG_NGUYEN_KYOU1, 26}}},
    // hissatsu
    {20, START_IMMUNE, 10, NO_CANCEL, 110,
     {{IMG_KAMAE, 0},
      {IMG_NGUYEN_HISSATSU0, 10, PLACE_RAISED},
      {IMG_NGUYEN_HISSATSU1, 35, PLACE_RAISED},
      {IMG_NGUYEN_HISSATSU2, 60, PLACE_RAISED}}},
}};

}  // namespace

void CHARA_NGUYEN::Draw() { DrawFighter(NGUYEN); }
void CHARA_NGUYEN::UpdateJaku() { UpdateMove(NGUYEN, STATE_JAKU); }
void CHARA_NGUYEN::UpdateKyou() { UpdateMove(NGUYEN, STATE_KYOU); }
void CHARA_NGUYEN::UpdateHissatsu() { UpdateMove(NGUYEN, STATE_HISSATSU); }
void CHARA_NGUYEN::StartJaku() { StartMove(NGUYEN, STATE_JAKU); }
void CHARA_NGUYEN::StartKyou() { StartMove(NGUYEN, STATE_KYOU); }
void CHARA_NGUYEN::StartHissatsu() { StartMove(NGUYEN, STATE_HISSATSU); }
int32_t CHARA_NGUYEN::MaxHp() const { return NGUYEN.maxHp; }
const char* CHARA_NGUYEN::Name() const { return NGUYEN.name; }
