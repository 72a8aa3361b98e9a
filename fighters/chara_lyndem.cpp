// CHARA_LYNDEM: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_LYNDEM = {"LYNDEM", 1800, {
    // jaku
    {{450, 1, 27, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 13, 5, 36,
     {{PictureSlot("lyndem/Kamae"), 0},
      {PictureSlot("lyndem/Jaku0"), 13},
      {PictureSlot("lyndem/Jaku1"), 24}}},
    // kyou
    {{900, 3, 71, STATE_DOWN, SE_KYOU_KICK}, START_STANDARD, 33, 5, 100,
     {{PictureSlot("lyndem/Kamae"), 0},
      {PictureSlot("lyndem/Kyou0"), 33, PLACE_SHIFTED},
      {PictureSlot("lyndem/Kyou1"), 66, PLACE_SHIFTED}}},
    // hissatsu
    {{900, 2, 94, STATE_HISSATSU_DOWN0, SE_HADOU}, START_STANDARD, 23, NO_CANCEL, 113,
     {{PictureSlot("lyndem/Kamae"), 0},
      {PictureSlot("lyndem/Hissatsu0"), 23, PLACE_SHIFTED},
      {PictureSlot("lyndem/Hissatsu1"), 68, PLACE_SHIFTED}}},
}};
// clang-format on
