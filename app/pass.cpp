// The main loop's pass. A scene that changes `scene` in its update is still
// drawn in that pass; the new one runs from the next pass.
#include "app/pass.h"

#include "app/game_state.h"
#include "app/screen.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/battle_screen.h"
#include "scenes/select.h"
#include "scenes/title.h"

namespace {

constexpr int BAND_HEIGHT = 75;  // black bands across the top and the bottom of every frame
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;

// Indexed by scene id: the update and drawing of each scene.
struct SCENE_ROW {
    void (*update)(GAME_STATE&);
    void (*draw)(const GAME_STATE&);
};
constexpr SCENE_ROW SCENES[] = {
    {UpdateTitle, DrawTitle},    // SCENE_TITLE
    {UpdateSelect, DrawSelect},  // SCENE_SELECT
    {UpdateBattle, DrawBattle},  // SCENE_BATTLE
};

}  // namespace

void PaintGround() {
    KitFillBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, WHITE, KIT_FILLED);
    KitFillBox(0, 0, SCREEN_WIDTH, BAND_HEIGHT, BLACK, KIT_FILLED);
    KitFillBox(0, SCREEN_HEIGHT - BAND_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT, BLACK, KIT_FILLED);
}

PASS_RESULT RunPass(GAME_STATE& game, const uint8_t down[KEY_CODES], PASS_DRAWING drawing) {
    TakeKeyboardSnapshot(game.keys, down);
    if (KeyEdge(game.keys, KEY_ESCAPE) != EDGE_NONE) return PASS_QUIT;

    const SCENE_ROW& current = SCENES[game.scene];
    current.update(game);
    if (drawing == PASS_DRAWN) {
        PaintGround();
        current.draw(game);
        KitFlip();
    }
    ++game.frameCount;  // wraps from 0xFFFFFFFF to 0
    return PASS_DONE;
}
