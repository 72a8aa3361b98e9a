// CHARA_WANG: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_WANG = {"WANG", 1350, {
    // jaku
    {{600, 1, 21, STATE_DOWN, SE_JAKU_PUNCH}, START_STANDARD, 10, 5, 30,
     {{PictureSlot("wang/Kamae"), 0},
      {PictureSlot("wang/Jaku0"), 10},
      {PictureSlot("wang/Yasumi"), 20}}},
    // kyou
    {{1200, 2, 63, STATE_DOWN, SE_KYOU_KICK}, START_STANDARD, 28, 5, 88,
     {{PictureSlot("wang/Kamae"), 0},
      {PictureSlot("wang/Kyou0"), 28, PLACE_SHIFTED},
      {PictureSlot("wang/Yasumi"), 58}}},
    // hissatsu
    {{1200, 1, 63, STATE_HISSATSU_DOWN2, SE_SP_DAGEKI}, START_STANDARD, 10, NO_CANCEL, 70,
     {{PictureSlot("wang/Kamae"), 0},
      {PictureSlot("wang/Hissatsu0"), 10},
      {PictureSlot("wang/Yasumi"), 40}}},
}};
// clang-format on
