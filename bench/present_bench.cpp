// Presenting a frame on the SDL backend: KitFlip uploads the framebuffer
// into the window's texture and presents it. Needs a display; bench/run
// gives it Xvfb, where the game presents without OpenGL.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_game.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/battle_screen.h"

namespace {

void BM_PresentFrame(benchmark::State& state) {
    PoseBusyBattle();
    PaintBenchGround();
    DrawBattle(BenchGame());
    for (auto _ : state) KitFlip();
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!StartBenchGame(BenchBackend::WINDOW, 5489)) {
        std::fprintf(stderr, "the SDL kit could not start (no display?)\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopBenchGame();
    return 0;
}
