// Start-up, the main loop and shut-down. The assets are loaded in a fixed
// order before the first pass and released in a fixed order after the last;
// the game's state is one value that the loop hands to each pass.
#include "app/shell.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "app/game_options.h"
#include "app/game_state.h"
#include "app/key_record.h"
#include "app/pass.h"
#include "app/screen.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "online/match.h"
#include "platform/kit.h"

namespace {

constexpr int COLOUR_DEPTH = 32;
constexpr int REFRESH_HZ = 60;
constexpr int KIT_FAILED = -1;
constexpr int WINDOW_CLOSED = -1;

// The kit's clock is 31 bits wide and wraps to 0; the difference modulo 2^31
// is the true elapsed time across the wrap, so the pacing never waits for ever.
int32_t MsSince(int32_t then) { return (static_cast<uint32_t>(KitNowMs()) - static_cast<uint32_t>(then)) & 0x7FFFFFFF; }

// One pass per frame until Escape or the window closes; passes begin at
// least FRAME_MS apart, by a busy wait after a 1 ms wait. Each pass that ran
// goes into the recording, when there is one.
void RunMainLoop(GAME_STATE& game, const RUN_WATCH& watch, KEY_RECORDING* recording) {
    int32_t lastFrameMs = KitNowMs();
    if (KitProcessMessages() == WINDOW_CLOSED) return;
    for (;;) {
        if (watch.beforePass) watch.beforePass(game);
        uint8_t down[KEY_CODES];
        KitGetKeyboard(down);
        if (RunPass(game, down, PASS_DRAWN) == PASS_QUIT) return;
        if (recording) recording->AddPass(down);
        if (watch.afterPass) watch.afterPass(game);

        KitWaitMs(1);
        while (MsSince(lastFrameMs) < FRAME_MS) {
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

void LoadAssets() {
    LoadImageBank();
    LoadBackgrounds();
    RegisterFontFile();
    LoadFonts();
    ScanBgm();
    LoadSoundBank();
}

void ReleaseAssets() {
    ReleaseImageBank();
    ReleaseBackgrounds();
    UnregisterFontFile();
    ReleaseBgm();
    ReleaseSoundBank();
}

bool StartGame(int fullScreen) {
    KitSetLogOutput(0);
    KitSetGraphMode(SCREEN_WIDTH, SCREEN_HEIGHT, COLOUR_DEPTH, REFRESH_HZ);
    if (fullScreen == 0) KitSetWindowed(1);
    KitSetWindowTitle(WINDOW_TITLE);
    if (KitInit() == KIT_FAILED) return false;
    KitSetRunInBackground(1);
    KitSetDrawTargetBack();
    LoadAssets();
    return true;
}

void EndGame() {
    ReleaseAssets();
    KitEnd();
}

int RunGame(int argc, const char* const* argv, std::optional<uint32_t> seed, const RUN_WATCH& watch) {
    GAME_OPTIONS options;
    if (std::optional<std::string> problem = ParseGameOptions(argc, argv, options)) {
        std::fprintf(stderr, "drumash: %s\n", problem->c_str());
        return RUN_BAD_ARGUMENT;
    }

    int status = RUN_DONE;
    try {
        if (!StartGame(FullScreenFromArgs(argc, argv))) return RUN_KIT_FAILED;
        const uint32_t gameSeed = seed ? *seed : ClockSeed();
        if (options.online) {
            options.match.seed = gameSeed;
            status = RunOnlineMatch(options.match, KitClock());
        } else {
            GAME_STATE game = NewGameState(gameSeed);
            std::optional<KEY_RECORDING> recording;
            if (!options.recordPath.empty()) recording.emplace(gameSeed);
            RunMainLoop(game, watch, recording ? &*recording : nullptr);
            if (recording && !WriteTextFile(options.recordPath, recording->Script()))
                std::fprintf(stderr, "drumash: -record %s: cannot write the file\n", options.recordPath.c_str());
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "drumash: out of memory\n");
        status = RUN_OUT_OF_MEMORY;
    }

    EndGame();
    return status;
}
