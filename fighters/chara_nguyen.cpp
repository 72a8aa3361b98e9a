// CHARA_NGUYEN: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_NGUYEN = {"NGUYEN", 1800, {
    // jaku
    {{450, 1, 21, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 10, 5, 30,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("nguyen/Jaku0"), 10},
      {PictureSlot("nguyen/Jaku1"), 20}}},
    // kyou
    {{450, 1, 25, STATE_DOWN, SE_JAKU_PUNCH}, START_STEPPING, 14, 3, 38,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("nguyen/Kyou0"), 14},
      {PictureSlot("nguyen/Kyou1"), 26}}},
    // hissatsu
    {{900, 1, 103, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI}, START_IMMUNE, 10, NO_CANCEL, 110,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("nguyen/Hissatsu0"), 10, PLACE_RAISED},
      {PictureSlot("nguyen/Hissatsu1"), 35, PLACE_RAISED},
      {PictureSlot("nguyen/Hissatsu2"), 60, PLACE_RAISED}}},
}};
// clang-format on
