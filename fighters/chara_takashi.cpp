// CHARA_TAKASHI: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_TAKASHI = {"TAKASHI", 1800, {
    // jaku
    {{450, 1, 21, STATE_DOWN, SE_JAKU_PUNCH}, START_STANDARD, 10, 5, 30,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Jaku0"), 10},
      {PictureSlot("takashi/Jaku1"), 20}}},
    // kyou
    {{900, 2, 60, STATE_DOWN, SE_KYOU_KICK}, START_STANDARD, 30, 5, 87,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Kyou0"), 30, PLACE_SHIFTED},
      {PictureSlot("takashi/Kyou1"), 58, PLACE_SHIFTED}}},
    // hissatsu
    {{900, 2, 103, STATE_HISSATSU_DOWN0, SE_HADOU}, START_STANDARD, 20, NO_CANCEL, 120,
     {{PictureSlot("common/Kamae"), 0},
      {PictureSlot("takashi/Hissatsu0"), 20, PLACE_SHIFTED},
      {PictureSlot("takashi/Hissatsu1"), 70, PLACE_SHIFTED}}},
}};
// clang-format on
