#pragma once
// The program's spine: start-up, the paced main loop and shut-down.
// The loop and RunGame are the desktop's (app/main_loop.cpp); the browser
// build paces its passes in the page and calls start-up and shut-down alone.
#include <cstdint>
#include <functional>
#include <optional>

struct GAME_STATE;

constexpr int FRAME_MS = 17;
constexpr const char* WINDOW_TITLE = "ZORVAN PELTIK DRUMASH";

// 1 unless some argument after the program name is exactly "-window".
int FullScreenFromArgs(int argc, const char* const* argv);

// Loads every picture, font, music track and sound in start-up order, and
// releases them in shut-down order. They stay the same while the game runs.
void LoadAssets();
void ReleaseAssets();

// What tools and tests may watch of a run: the state before each pass's
// keyboard snapshot, and the state after each pass that ran to its end.
struct RUN_WATCH {
    std::function<void(const GAME_STATE&)> beforePass;
    std::function<void(const GAME_STATE&)> afterPass;
};

// Start-up as the game does it: the kit in the game's mode, then the
// assets. False when the kit fails to start (after one line on stderr).
bool StartGame(int fullScreen);
// Shut-down: the assets, then the kit.
void EndGame();

// RunGame's exit statuses, besides an online match's own (see online/match.cpp).
constexpr int RUN_DONE = 0;
constexpr int RUN_KIT_FAILED = -1;
constexpr int RUN_OUT_OF_MEMORY = 1;  // after "drumash: out of memory" on stderr
constexpr int RUN_BAD_ARGUMENT = 2;

// The whole program on whichever backend was chosen before: start-up, main
// loop (local, or an online match with -host or -join) and shut-down. The
// generator is seeded with `seed` when given (the replay tool), else from
// the clock; online, the host's seed is the match's. Returns the exit
// status: RUN_DONE, RUN_KIT_FAILED when the kit fails, RUN_BAD_ARGUMENT,
// RUN_OUT_OF_MEMORY when memory ran out outside a loader (a loader that
// runs out leaves its slot empty; the assets are released and the kit
// ended all the same), and an online match's own.
int RunGame(int argc, const char* const* argv, std::optional<uint32_t> seed = std::nullopt,
            const RUN_WATCH& watch = {});
