// CHARA_COX: its numbers and pictures; the moves and the drawing are PLAYER's.
#include "assets/sound_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"

// Each move: its attack (damage, reach, down time, reaction, sound), how it
// starts, its active frame, the cancel bound and the end frame, then its
// pictures with the stateTime from which each is shown.
// clang-format off
constexpr CHARACTER CHARA_COX = {"COX", 1350, {
    // jaku
    {{450, 1, 27, STATE_DOWN, SE_JAKU_KICK}, START_STANDARD, 13, 5, 36,
     {{PictureSlot("cox/Kamae"), 0},
      {PictureSlot("lyndem/Jaku0"), 13},
      {PictureSlot("lyndem/Jaku1"), 24}}},
    // kyou
    {{900, 6, 100, STATE_DOWN, SE_SHOT}, START_STANDARD, 54, 5, 150,
     {{PictureSlot("cox/Kamae"), 0},
      {PictureSlot("cox/Kyou0"), 54},
      {PictureSlot("cox/Kyou1"), 102}}},
    // hissatsu
    {{900, 1, 64, STATE_HISSATSU_DOWN2, SE_SP_DAGEKI}, START_STANDARD, 13, NO_CANCEL, 73,
     {{PictureSlot("cox/Hissatsu0"), 0},
      {PictureSlot("cox/Hissatsu1"), 13},
      {PictureSlot("cox/Hissatsu2"), 43}}},
}};
// clang-format on
