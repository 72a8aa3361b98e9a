// CHARA_KENTA: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_KENTA = {"KENTA", 1800, {
    // jaku
    {{450, 1, 19, STATE_DOWN, SE_JAKU_PUNCH}, START_STANDARD, 10, 5, 28,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Jaku0"), 10},
      {PictureSlot("takashi/Jaku1"), 19}}},
    // kyou
    {{900, 2, 69, STATE_DOWN, SE_KYOU_KICK}, START_STANDARD, 32, 5, 98,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Kyou0"), 32, PLACE_SHIFTED},
      {PictureSlot("takashi/Kyou1"), 65, PLACE_SHIFTED}}},
    // hissatsu
    {{900, 1, 83, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI}, START_IMMUNE, 10, NO_CANCEL, 90,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("kenta/Hissatsu0"), 10, PLACE_RAISED},
      {PictureSlot("kenta/Hissatsu1"), 30, PLACE_RAISED},
      {PictureSlot("kenta/Hissatsu2"), 50, PLACE_RAISED}}},
}};
// clang-format on
