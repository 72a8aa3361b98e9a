// CHARA_ICHI: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_ICHI = {"ICHI", 1050, {
    // jaku
    {{900, 1, 81, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI}, START_IMMUNE, 10, 5, 90,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("kenta/Hissatsu0"), 10, PLACE_RAISED},
      {PictureSlot("kenta/Hissatsu1"), 30, PLACE_RAISED},
      {PictureSlot("kenta/Hissatsu2"), 50, PLACE_RAISED}}},
    // kyou
    {{450, 2, 73, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 17, 5, 89,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("ichi/Kyou0"), 17, PLACE_SHIFTED},
      {PictureSlot("ichi/Kyou1"), 53}}},
    // hissatsu
    {{900, 2, 121, STATE_HISSATSU_DOWN0, SE_HADOU}, START_STANDARD, 17, NO_CANCEL, 137,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("ichi/Hissatsu0"), 17, PLACE_OFFSET},
      {PictureSlot("ichi/Hissatsu1"), 77}}},
}};
// clang-format on
