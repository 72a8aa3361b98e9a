// CHARA_TAKASHI: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "fighters/character_data.h"
#include "fighters/characters.h"
#include "fighters/sprite_slots.h"

namespace {

// Each move: its ATTACK_TABLE row, how it starts, its active frame, the
// cancel bound and the end frame, then its pictures with the stateTime
// from which each is shown.
const CHARACTER_DATA TAKASHI = {"TAKASHI", 1800, {
    // jaku
    {0, START_STANDARD, 10, 5, 30,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_JAKU0, 10},
      {IMG_TAKASHI_JAKU1, 20}}},
    // kyou
    {1, START_STANDARD, 30, 5, 87,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_KYOU0, 30, PLACE_SHIFTED},
      {IMG_TAKASHI_KYOU1, 58, PLACE_SHIFTED}}},
    // hissatsu
    {2, START_STANDARD, 20, NO_CANCEL, 120,
     {{IMG_KAMAE, 0},
      {IMG_TAKASHI_HISSATSU0, 20, PLACE_SHIFTED},
      {IMG_TAKASHI_HISSATSU1, 70, PLACE_SHIFTED}}},
}};

}  // namespace

void CHARA_TAKASHI::Draw() { DrawFighter(TAKASHI); }
void CHARA_TAKASHI::UpdateJaku() { UpdateMove(TAKASHI, STATE_JAKU); }
void CHARA_TAKASHI::UpdateKyou() { UpdateMove(TAKASHI, STATE_KYOU); }
void CHARA_TAKASHI::UpdateHissatsu() { UpdateMove(TAKASHI, STATE_HISSATSU); }
void CHARA_TAKASHI::StartJaku() { StartMove(TAKASHI, STATE_JAKU); }
void CHARA_TAKASHI::StartKyou() { StartMove(TAKASHI, STATE_KYOU); }
void CHARA_TAKASHI::StartHissatsu() { StartMove(TAKASHI, STATE_HISSATSU); }
int32_t CHARA_TAKASHI::MaxHp() const { return TAKASHI.maxHp; }
const char* CHARA_TAKASHI::Name() const { return TAKASHI.name; }
