// CHARA_WANG: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA WANG = {"WANG", 1350, {
    // jaku
    {12, START_STANDARD, 10, 5, 30,
     {{IMG_WANG_KAMAE, 0},
      {IMG_WANG_JAKU0, 10},
      {IMG_WANG_YASUMI, 20}}},
    // kyou
    {13, START_STANDARD, 28, 5, 88,
     {{IMG_WANG_KAMAE, 0},
      {IMG_WANG_KYOU0, 28, PLACE_SHIFTED},
      {IMG_WANG_YASUMI, 58}}},
    // hissatsu
    {14, START_STANDARD, 10, NO_CANCEL, 70,
     {{IMG_WANG_KAMAE, 0},
      {IMG_WANG_HISSATSU0, 10},
      {IMG_WANG_YASUMI, 40}}},
}};

}  // namespace

void CHARA_WANG::Draw() { DrawFighter(WANG); }
void CHARA_WANG::UpdateJaku() { UpdateMove(WANG, STATE_JAKU); }
void CHARA_WANG::UpdateKyou() { UpdateMove(WANG, STATE_KYOU); }
void CHARA_WANG::UpdateHissatsu() { UpdateMove(WANG, STATE_HISSATSU); }
void CHARA_WANG::StartJaku() { StartMove(WANG, STATE_JAKU); }
void CHARA_WANG::StartKyou() { StartMove(WANG, STATE_KYOU); }
void CHARA_WANG::StartHissatsu() { StartMove(WANG, STATE_HISSATSU); }
int32_t CHARA_WANG::MaxHp() const { return WANG.maxHp; }
const char* CHARA_WANG::Name() const { return WANG.name; }
