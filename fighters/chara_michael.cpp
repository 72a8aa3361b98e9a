// CHARA_MICHAEL: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_MICHAEL = {"MICHAEL", 2250, {
    // jaku
    {{450, 1, 24, STATE_DOWN, SE_JAKU_PUNCH}, START_STANDARD, 11, 5, 33,
     {{PictureSlot("michael/Kamae"), 0},
      {PictureSlot("michael/Jaku0"), 11},
      {PictureSlot("michael/Jaku1"), 22}}},
    // kyou
    {{450, 1, 19, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 15, 5, 32,
     {{PictureSlot("michael/Kamae"), 0},
      {PictureSlot("michael/Kyou0"), 15},
      {PictureSlot("michael/Kyou1"), 23}}},
    // hissatsu
    {{900, 1, 83, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI}, START_IMMUNE, 13, NO_CANCEL, 93,
     {{PictureSlot("michael/Kamae"), 0},
      {PictureSlot("michael/Hissatsu0"), 13},
      {PictureSlot("michael/Hissatsu1"), 23},
      {PictureSlot("michael/Hissatsu2"), 53}}},
}};
// clang-format on
