// CHARA_JOHNSON: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_JOHNSON = {"JOHNSON", 1800, {
    // jaku
    {{450, 1, 21, STATE_DOWN, SE_JAKU_PUNCH}, START_STANDARD, 10, 5, 30,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Jaku0"), 10},
      {PictureSlot("takashi/Jaku1"), 20}}},
    // kyou
    {{450, 2, 48, STATE_DOWN, SE_JAKU_PUNCH}, START_STANDARD, 20, 5, 65,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("johnson/Kyou0"), 20, PLACE_SHIFTED},
      {PictureSlot("johnson/Kyou1"), 42, PLACE_SHIFTED}}},
    // hissatsu
    {{900, 1, 53, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI}, START_STANDARD, 10, NO_CANCEL, 60,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("johnson/Hissatsu0"), 10, PLACE_RAISED},
      {PictureSlot("johnson/Hissatsu1"), 35}}},
}};
// clang-format on
