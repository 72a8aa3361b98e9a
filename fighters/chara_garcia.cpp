// CHARA_GARCIA: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_GARCIA = {"GARCIA", 2250, {
    // jaku
    {{900, 1, 26, STATE_DOWN, SE_KYOU_PUNCH}, START_STANDARD, 15, 5, 38,
     {{PictureSlot("garcia/Kamae"), 0},
      {PictureSlot("garcia/Jaku0"), 15},
      {PictureSlot("garcia/Jaku1"), 26}}},
    // kyou
    {{1800, 2, 103, STATE_DOWN, SE_KYOU_KICK}, START_STANDARD, 42, 5, 142,
     {{PictureSlot("garcia/Kamae"), 0},
      {PictureSlot("garcia/Kyou0"), 42, PLACE_SHIFTED},
      {PictureSlot("garcia/Kyou1"), 92, PLACE_SHIFTED}}},
    // hissatsu
    {{1350, 1, 106, STATE_HISSATSU_DOWN2, SE_SP_DAGEKI}, START_STANDARD, 15, NO_CANCEL, 115,
     {{PictureSlot("garcia/Kamae"), 0},
      {PictureSlot("garcia/Hissatsu0"), 15},
      {PictureSlot("garcia/Hissatsu1"), 65}}},
}};
// clang-format on
