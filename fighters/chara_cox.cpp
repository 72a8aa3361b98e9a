// CHARA_COX: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA COX = {"COX", 1350, {
    // jaku
    {30, START_STANDARD, 13, 5, 36,
     {{IMG_COX_KAMAE, 0},
      {IMG_LYNDEM_JAKU0, 13},
      {IMG_LYNDEM_JAKU1, 24}}},
    // kyou
    {31, START_STANDARD, 54, 5, 150,
     {{IMG_COX_KAMAE, 0},
      {IMG_COX_KYOU0, 54},
      {IMG_COX_KYOU1, 102}}},
    // hissatsu
    {32, START_STANDARD, 13, NO_CANCEL, 73,
     {{IMG_COX_HISSATSU0, 0},
      {IMG_COX_HISSATSU1, 13},
      {IMG_COX_HISSATSU2, 43}}},
}};

}  // namespace

void CHARA_COX::Draw() { DrawFighter(COX); }
void CHARA_COX::UpdateJaku() { UpdateMove(COX, STATE_JAKU); }
void CHARA_COX::UpdateKyou() { UpdateMove(COX, STATE_KYOU); }
void CHARA_COX::UpdateHissatsu() { UpdateMove(COX, STATE_HISSATSU); }
void CHARA_COX::StartJaku() { StartMove(COX, STATE_JAKU); }
void CHARA_COX::StartKyou() { StartMove(COX, STATE_KYOU); }
void CHARA_COX::StartHissatsu() { StartMove(COX, STATE_HISSATSU); }
int32_t CHARA_COX::MaxHp() const { return COX.maxHp; }
const char* CHARA_COX::Name() const { return COX.name; }
