// Start-up, the main loop and shut-down. Every global is created here in a
// fixed order before the first pass and released in a fixed order after the last.
#include "app/shell.h"

#include <cstring>
#include <memory>

#include "app/keyboard.h"
#include "app/random.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/battle_screen.h"
#include "scenes/select.h"
#include "scenes/title.h"

int32_t scene = SCENE_TITLE;
uint32_t frameCount = 0;

namespace {

constexpr int COLOUR_DEPTH = 32;
constexpr int REFRESH_HZ = 60;
constexpr int BAND_HEIGHT = 75;  // black bands across the top and the bottom of every frame
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr int KIT_FAILED = -1;
constexpr int WINDOW_CLOSED = -1;

// Indexed by scene id: the update and drawing of each scene.
struct SceneRow {
    void (*update)();
    void (*draw)();
};
constexpr SceneRow SCENES[] = {
    {UpdateTitle, DrawTitle},    // SCENE_TITLE
    {UpdateSelect, DrawSelect},  // SCENE_SELECT
    {UpdateBattle, DrawBattle},  // SCENE_BATTLE
};

int32_t lastFrameMs = 0;

// The ground every scene draws on: a white field between two black bands.
void PaintGround() {
    KitFillBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, WHITE, KIT_FILLED);
    KitFillBox(0, 0, SCREEN_WIDTH, BAND_HEIGHT, BLACK, KIT_FILLED);
    KitFillBox(0, SCREEN_HEIGHT - BAND_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT, BLACK, KIT_FILLED);
}

// The kit's clock is 31 bits wide and wraps to 0; the difference modulo 2^31
// is the true elapsed time across the wrap, so the pacing never waits for ever.
int32_t MsSinceLastFrame() {
    return (static_cast<uint32_t>(KitNowMs()) - static_cast<uint32_t>(lastFrameMs)) & 0x7FFFFFFF;
}

// One pass per frame until Escape or the window closes. A scene that changes
// `scene` in its update is still drawn in that pass; the new one runs next pass.
void RunMainLoop() {
    for (;;) {
        TakeKeyboardSnapshot();
        if (KeyEdge(KEY_ESCAPE) != EDGE_NONE) return;

        const SceneRow& current = SCENES[scene];
        current.update();
        PaintGround();
        current.draw();
        KitFlip();

        ++frameCount;  // wraps from 0xFFFFFFFF to 0
        KitWaitMs(1);
        while (MsSinceLastFrame() < FRAME_MS) {
        }
        lastFrameMs = KitNowMs();
        if (KitProcessMessages() == WINDOW_CLOSED) return;
    }
}

}  // namespace

int FullScreenFromArgs(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-window") == 0) return 0;
    }
    return 1;
}

void InitGlobals(std::optional<uint32_t> seed) {
    frameCount = 0;
    scene = SCENE_TITLE;
    ResetKeyboard();  // a game run again in the same process starts with no key down
    LoadImageBank();
    LoadBackgrounds();
    RegisterFontFile();
    LoadFonts();
    ScanBgm();
    LoadSoundBank();
    BATTLE = std::make_unique<BATTLE_RECORD>();
    SELECT_MENU = std::make_unique<SELECT_MENU_RECORD>();
    RandSeed(seed ? *seed : ClockSeed());
}

void FreeGlobals() {
    ReleaseImageBank();
    ReleaseBackgrounds();
    UnregisterFontFile();
    ReleaseBgm();
    ReleaseSoundBank();
    FreeBattle();
    SELECT_MENU.reset();
}

int RunGame(int argc, const char* const* argv, std::optional<uint32_t> seed) {
    const int fullScreen = FullScreenFromArgs(argc, argv);
    KitSetLogOutput(0);
    KitSetGraphMode(SCREEN_WIDTH, SCREEN_HEIGHT, COLOUR_DEPTH, REFRESH_HZ);
    if (fullScreen == 0) KitSetWindowed(1);
    KitSetWindowTitle(WINDOW_TITLE);
    if (KitInit() == KIT_FAILED) return -1;
    KitSetRunInBackground(1);
    KitSetDrawTargetBack();

    InitGlobals(seed);
    lastFrameMs = KitNowMs();
    if (KitProcessMessages() != WINDOW_CLOSED) RunMainLoop();

    FreeGlobals();
    KitEnd();
    return 0;
}
