// CHARA_LYNDEM: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA LYNDEM = {"LYNDEM", 1800, {
    // jaku
    {15, START_STANDARD, 13, 5, 36,
     {{IMG_LYNDEM_KAMAE, 0},
      {IMG_LYNDEM_JAKU0, 13},
      {IMG_LYNDEM_JAKU1, 24}}},
    // kyou
    {16, START_STANDARD, 33, 5, 100,
     {{IMG_LYNDEM_KAMAE, 0},
      {IMG_LYNDEM_KYOU0, 33, PLACE_SHIFTED},
      {IMG_LYNDEM_KYOU1, 66, PLACE_SHIFTED}}},
    // hissatsu
    {17, START_STANDARD, 23, NO_CANCEL, 113,
     {{IMG_LYNDEM_KAMAE, 0},
      {IMG_LYNDEM_HISSATSU0, 23, PLACE_SHIFTED},
      {IMG_LYNDEM_HISSATSU1, 68, PLACE_SHIFTED}}},
}};

}  // namespace

void CHARA_LYNDEM::Draw() { DrawFighter(LYNDEM); }
void CHARA_LYNDEM::UpdateJaku() { UpdateMove(LYNDEM, STATE_JAKU); }
void CHARA_LYNDEM::UpdateKyou() { UpdateMove(LYNDEM, STATE_KYOU); }
void CHARA_LYNDEM::UpdateHissatsu() { UpdateMove(LYNDEM, STATE_HISSATSU); }
void CHARA_LYNDEM::StartJaku() { StartMove(LYNDEM, STATE_JAKU); }
void CHARA_LYNDEM::StartKyou() { StartMove(LYNDEM, STATE_KYOU); }
void CHARA_LYNDEM::StartHissatsu() { StartMove(LYNDEM, STATE_HISSATSU); }
int32_t CHARA_LYNDEM::MaxHp() const { return LYNDEM.maxHp; }
const char* CHARA_LYNDEM::Name() const { return LYNDEM.name; }
