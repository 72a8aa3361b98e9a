#pragma once
// What the benchmarks share: the real game on the headless kit with the real
// data files, keys the benchmark holds down, and the scenes set up in a
// chosen frame.
#include <cstdint>
#include <initializer_list>

struct GAME_STATE;

// Starts the kit, headless or with an 800x600 window on the SDL backend,
// loads every asset from the working folder (bench/run starts the
// benchmarks in data/) and makes a new game state. Returns false when the
// kit fails.
enum class BenchBackend { HEADLESS, WINDOW };
bool StartBenchGame(BenchBackend backend, uint32_t seed);
void StopBenchGame();

// The state the benchmarks drive.
GAME_STATE& BenchGame();

// The keys down in every following keyboard snapshot.
void HoldBenchKeys(std::initializer_list<int> keys);
// The keyboard snapshot of a pass, with the keys held.
void TakeBenchSnapshot();

// The ground the main loop paints under every scene.
void PaintBenchGround();

// A battle between `cell1P` and `cell2P` (select grid cells) on `stage`,
// as the select starts it.
void StartBenchBattle(int32_t cell1P, int32_t cell2P, int32_t stage);

// Puts the battle into one busy frame of the time-up phase: both fighters
// in the middle of a wide move with the hissatsu marker, bars with a
// trailing part, some stars. Restored before every measured frame.
void PoseBusyBattle();

// Drops the record of sound calls the headless kit keeps.
void DrainKitRecord();
