// CHARA_YUKO: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_YUKO = {"YUKO", 1800, {
    // jaku
    {{450, 1, 21, STATE_DOWN, SE_BINTA}, START_STANDARD, 10, 5, 30,
     {{PictureSlot("yuko/Kamae"), 0},
      {PictureSlot("yuko/Jaku0"), 10},
      {PictureSlot("yuko/Jaku1"), 20}}},
    // kyou
    {{450, 1, 45, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 8, 5, 52,
     {{PictureSlot("yuko/Kamae"), 0},
      {PictureSlot("yuko/Kyou0"), 8},
      {PictureSlot("yuko/Kyou1"), 30}}},
    // hissatsu
    {{900, 2, 69, STATE_HISSATSU_DOWN0, SE_HADOU}, START_STANDARD, 23, NO_CANCEL, 89,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Hissatsu0"), 23, PLACE_SHIFTED},
      {PictureSlot("takashi/Hissatsu1"), 56, PLACE_SHIFTED}}},
}};
// clang-format on
