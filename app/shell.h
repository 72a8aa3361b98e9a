#pragma once
// The program's spine: start-up, the paced main loop and shut-down.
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

// The whole program on whichever backend was chosen before: start-up, main
// loop and shut-down. The generator is seeded with `seed` when given (the
// replay tool), else from the clock. Returns the exit status: 0, or -1 when
// the kit fails.
int RunGame(int argc, const char* const* argv, std::optional<uint32_t> seed = std::nullopt,
            const RUN_WATCH& watch = {});
