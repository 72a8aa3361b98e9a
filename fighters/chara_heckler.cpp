// CHARA_HECKLER: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_HECKLER = {"HECKLER", 1800, {
    // jaku
    {{450, 1, 23, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 10, 5, 30,
     {{PictureSlot("heckler/Kamae"), 0},
      {PictureSlot("heckler/Jaku0"), 10},
      {PictureSlot("heckler/Jaku1"), 20}}},
    // kyou
    {{900, 1, 63, STATE_DOWN, SE_KYOU_PUNCH}, START_STEPPING, 23, 3, 83,
     {{PictureSlot("heckler/Kamae"), 0},
      {PictureSlot("heckler/Kyou0"), 23},
      {PictureSlot("heckler/Kyou1"), 53}}},
    // hissatsu
    {{900, 1, 83, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI}, START_IMMUNE, 20, NO_CANCEL, 100,
     {{PictureSlot("heckler/Kamae"), 0},
      {PictureSlot("heckler/Hissatsu0"), 20, PLACE_RAISED},
      {PictureSlot("heckler/Hissatsu1"), 60}}},
}};
// clang-format on
