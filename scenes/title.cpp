// The title: three blinking words and the version, and the way into the select.
#include "scenes/title.h"

#include "app/game_state.h"
#include "assets/fonts.h"
#include "assets/sound_bank.h"
#include "platform/kit.h"
#include "scenes/select.h"

namespace {

// The texts are hidden for the first 30 frames of every 90.
constexpr uint32_t BLINK_FRAMES = 30;
constexpr uint32_t BLINK_PERIODS = 3;

struct TITLE_TEXT {
    int x, y;
    uint32_t colour;
    const int32_t* font;
    const char* text;
};

const TITLE_TEXT TITLE_TEXTS[] = {
    {230, 225, 0xFFB0B0, &font40, "ZORVAN"},
    {230, 275, 0xFFFFFF, &font40, "PELTIK"},
    {230, 325, 0xFFFFFF, &font40, "DRUMASH"},
    {500, 450, 0xFFFFFF, &font20, TITLE_VERSION},
};

}  // namespace

void EnterTitle(GAME_STATE& game) {
    game.scene = SCENE_TITLE;
    StopAllBgm();
    game.music = NO_MUSIC;
}

void UpdateTitle(GAME_STATE& game) {
    if (KeyEdge(game.keys, KEY_W) != EDGE_PRESSED && KeyEdge(game.keys, KEY_UP) != EDGE_PRESSED) return;
    PlaySoundEffect(SE_DECIDE);
    EnterSelect(game);
}

void DrawTitle(const GAME_STATE& game) {
    if ((game.frameCount / BLINK_FRAMES) % BLINK_PERIODS == 0) return;
    for (const TITLE_TEXT& t : TITLE_TEXTS) KitDrawText(t.x, t.y, t.colour, *t.font, "%s", t.text);
}
