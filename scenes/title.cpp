// The title: three blinking words and the version, and the way into the select.
#include "scenes/title.h"

#include "app/keyboard.h"
#include "app/shell.h"
#include "assets/fonts.h"
#include "assets/sound_bank.h"
#include "assets/sound_modes.h"
#include "platform/kit.h"
#include "scenes/select.h"

namespace {

constexpr int MENU_TRACK = 0;  // the other tracks are for battles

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

void UpdateTitle() {
    if (KeyEdge(KEY_W) != EDGE_PRESSED && KeyEdge(KEY_UP) != EDGE_PRESSED) return;

    // The cursors keep the previous visit's choices; only the decisions start over.
    SELECT_MENU->phase = SELECT_PHASE_CHARA;
    SELECT_MENU->decided2P = 0;
    SELECT_MENU->decided1P = 0;
    scene = SCENE_SELECT;
    PlaySoundEffect(SE_DECIDE);
    if (bgmCount >= 1) KitPlaySound(BGM_LIST[MENU_TRACK], PLAY_LOOP, FROM_TOP);
}

void DrawTitle() {
    if ((frameCount / BLINK_FRAMES) % BLINK_PERIODS == 0) return;
    for (const TITLE_TEXT& t : TITLE_TEXTS) KitDrawText(t.x, t.y, t.colour, *t.font, "%s", t.text);
}
