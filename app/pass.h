#pragma once
// One pass of the game: the body of the main loop, on a game state and the
// keys down now. The native loop, the replay tool and online play all run
// the game through it.
#include <cstdint>

#include "app/keyboard.h"

struct GAME_STATE;

enum PASS_RESULT { PASS_DONE, PASS_QUIT };

// Whether the pass draws its frame: online play runs passes again after a
// late key without drawing them.
enum PASS_DRAWING { PASS_DRAWN, PASS_UNDRAWN };

// The keyboard snapshot (`down`: 1 per key down, by scan code), the Escape
// test, the scene's update, then, when drawn, the ground, the scene's
// drawing and the flip; last, frameCount. When Escape is down now or was in
// the previous pass, returns PASS_QUIT with only the snapshot taken.
PASS_RESULT RunPass(GAME_STATE& game, const uint8_t down[KEY_CODES], PASS_DRAWING drawing);

// The ground every scene draws on: a white field between two black bands.
void PaintGround();
