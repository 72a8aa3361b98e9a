#pragma once
// The program's spine: scene ids, the frame counter, start-up, main loop and shut-down.
#include <cstdint>
#include <optional>

enum : int32_t { SCENE_TITLE = 0, SCENE_SELECT = 1, SCENE_BATTLE = 2 };

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;
constexpr int FRAME_MS = 17;
constexpr const char* WINDOW_TITLE = "ZORVAN PELTIK DRUMASH";

extern int32_t scene;
extern uint32_t frameCount;

// 1 unless some argument after the program name is exactly "-window".
int FullScreenFromArgs(int argc, const char* const* argv);

// Creates every global in start-up order; seeds the generator with `seed`
// when given (the replay tool), else from the clock.
void InitGlobals(std::optional<uint32_t> seed = std::nullopt);
// Releases every global in shut-down order.
void FreeGlobals();

// The whole program on whichever backend was chosen before: start-up, main
// loop and shut-down. Returns the exit status: 0, or -1 when the kit fails.
int RunGame(int argc, const char* const* argv, std::optional<uint32_t> seed = std::nullopt);
