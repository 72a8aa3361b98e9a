// The desktop's run of the game: options, start-up, the paced main loop (or
// an online match) and shut-down. The browser paces its passes itself.
#include <cstdio>
#include <new>

#include "app/game_options.h"
#include "app/game_state.h"
#include "app/key_record.h"
#include "app/pass.h"
#include "app/shell.h"
#include "online/match.h"
#include "platform/kit.h"

namespace {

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
