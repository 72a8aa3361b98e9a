/*
 * Runs the whole game headless on a scripted sequence of key presses and records what happened.
 * RunScriptedGame gives RunGame a watch: beforePass sets this pass's keys from the current scene,
 * and the key source copies that same array into the game. afterPass counts frames per scene and
 * keeps the furthest battle phase and the most title text seen. Asset handles are read on the
 * first frame and again once RunGame returns, and stderr is captured around the run.
 */
#include "game_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/game_state.h"
#include "app/shell.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/headless.h"

namespace fs = std::filesystem;

namespace {

constexpr int TITLE_PASSES = 40;  // long enough for the title's words to show (frames 30..89 of 90)
constexpr int FIELD_TOP = 75;     // the white field between the black bands
constexpr int FIELD_BOTTOM = 525;
constexpr uint32_t WHITE = 0xFFFFFF;
// In the fight, a press every fourth frame in turn: steps, attacks, both players.
constexpr int FIGHT_KEYS[] = {KEY_D, KEY_LEFT, KEY_S, KEY_UP, KEY_W, KEY_DOWN, KEY_A, KEY_RIGHT};

AssetHandles ReadHandles() {
    AssetHandles h;
    h.images.assign(IMAGE_BANK.begin(), IMAGE_BANK.end());
    h.backgrounds.assign(BG_IMAGES.begin(), BG_IMAGES.end());
    h.sounds.assign(SOUND_BANK.begin(), SOUND_BANK.end());
    h.tracks.assign(BGM_LIST.begin(), BGM_LIST.end());
    h.bgmCount = bgmCount;
    h.fonts = {font16, font20, font40, font80};
    return h;
}

// Assumes an 800-pixel row stride, so rows 75 to 524 give 450 × 800 = 360000 pixels. The alpha
// byte is masked off so only RGB is compared.
int NonWhiteFieldPixels() {
    const uint32_t* pixels = KitFramebuffer();
    int count = 0;
    for (int i = FIELD_TOP * 800; i < FIELD_BOTTOM * 800; ++i) count += (pixels[i] & 0xFFFFFF) != WHITE;
    return count;
}

}  // namespace

DataCopy::DataCopy() : path_(root_.path() / "data") {
    fs::copy(fs::path(DRUMASH_SOURCE_DIR) / "data", path_, fs::copy_options::recursive);
}

GameRun RunScriptedGame(const fs::path& data, EndIn end, int battleFrames) {
    GameRun run;
    const WorkingFolder inData(data);

    int pass = 0;
    int battlePass = 0;
    bool first = true;
    uint8_t keys[KEY_CODES] = {};
    RUN_WATCH watch;
    watch.beforePass = [&](const GAME_STATE& game) {
        // Keys are cleared every pass, so each press lasts exactly one pass.
        std::fill(std::begin(keys), std::end(keys), 0);
        ++pass;
        const bool fresh = pass % 2 == 1;  // menu keys go down every other pass
        switch (game.scene) {
            case SCENE_TITLE:
                // Escape waits until after TITLE_PASSES, so the title's words have been drawn and
                // counted in textPixels.
                if (end == EndIn::Title && pass > TITLE_PASSES)
                    keys[KEY_ESCAPE] = 1;
                else if (fresh && pass > TITLE_PASSES)
                    keys[KEY_W] = 1;
                break;
            case SCENE_SELECT:
                if (end == EndIn::Select && game.select.phase == SELECT_PHASE_STAGE)
                    keys[KEY_ESCAPE] = 1;
                else if (fresh)
                    keys[KEY_W] = keys[KEY_UP] = 1;
                break;
            case SCENE_BATTLE:
                // battlePass counts only battle passes; with 420, Escape goes down from the 421st.
                // Pass 4 presses FIGHT_KEYS[1], KEY_LEFT, and pass 32 presses FIGHT_KEYS[0],
                // KEY_D.
                if (++battlePass > battleFrames)
                    keys[KEY_ESCAPE] = 1;
                else if (battlePass % 4 == 0)
                    keys[FIGHT_KEYS[(battlePass / 4) % 8]] = 1;
                break;
        }
    };
    watch.afterPass = [&](const GAME_STATE& game) {
        // By the first frame the assets are loaded, so this records what the game holds.
        if (first) run.held = ReadHandles();
        first = false;
        switch (game.scene) {
            case SCENE_TITLE:
                ++run.titleFrames;
                run.textPixels = std::max(run.textPixels, NonWhiteFieldPixels());
                break;
            case SCENE_SELECT: ++run.selectFrames; break;
            case SCENE_BATTLE:
                ++run.battleFrames;
                run.furthestPhase = std::max(run.furthestPhase, game.battle.phase);
                break;
        }
    };
    KitUseHeadless();
    KitSetKeySource([&](uint8_t down[256]) { std::copy(std::begin(keys), std::end(keys), down); });

    const char* argv[] = {"drumash"};
    testing::internal::CaptureStderr();
    run.status = RunGame(1, argv, 1u, watch);
    run.errors = testing::internal::GetCapturedStderr();
    // Read after the game has returned, showing what its release left behind.
    run.afterwards = ReadHandles();
    // The key source refers to this function's locals, so it must not outlive the call.
    KitSetKeySource(nullptr);
    return run;
}
