// CHARA_KENTA: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA KENTA = {"KENTA", 1800, {
    // jaku
    {3, START_STANDARD, 10, 5, 28,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_JAKU0, 10},
      {IMG_TAKASHI_JAKU1, 19}}},
    // kyou
    {4, START_STANDARD, 32, 5, 98,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_KYOU0, 32, PLACE_SHIFTED},
      {IMG_TAKASHI_KYOU1, 65, PLACE_SHIFTED}}},
    // hissatsu
    {5, START_IMMUNE, 10, NO_CANCEL, 90,
     {{IMG_KAMAE, 0},
      {IMG_KENTA_HISSATSU0, 10, PLACE_RAISED},
      {IMG_KENTA_HISSATSU1, 30, PLACE_RAISED},
      {IMG_KENTA_HISSATSU2, 50, PLACE_RAISED}}},
}};

}  // namespace

void CHARA_KENTA::Draw() { DrawFighter(KENTA); }
void CHARA_KENTA::UpdateJaku() { UpdateMove(KENTA, STATE_JAKU); }
void CHARA_KENTA::UpdateKyou() { UpdateMove(KENTA, STATE_KYOU); }
void CHARA_KENTA::UpdateHissatsu() { UpdateMove(KENTA, STATE_HISSATSU); }
void CHARA_KENTA::StartJaku() { StartMove(KENTA, STATE_JAKU); }
void CHARA_KENTA::StartKyou() { StartMove(KENTA, STATE_KYOU); }
void CHARA_KENTA::StartHissatsu() { StartMove(KENTA, STATE_HISSATSU); }
int32_t CHARA_KENTA::MaxHp() const { return KENTA.maxHp; }
const char* CHARA_KENTA::Name() const { return KENTA.name; }
