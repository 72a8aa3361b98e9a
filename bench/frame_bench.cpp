// Frame costs on the headless kit with the real data files: one battle,
// title and select frame each, against one plain copy of a whole frame;
// and whole matches of logic alone, in frames per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "app/pass.h"
#include "assets/sound_bank.h"
#include "bench/bench_game.h"
#include "online/rollback.h"
#include "scenes/battle.h"
#include "scenes/battle_screen.h"
#include "scenes/select.h"
#include "scenes/title.h"

namespace {

constexpr uint32_t SEED = 5489;
constexpr size_t FRAME_PIXELS = 800 * 600;

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<uint32_t> from(FRAME_PIXELS, 0x123456), to(FRAME_PIXELS);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), FRAME_PIXELS * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy);

void BM_BattleFrame(benchmark::State& state) {
    HoldBenchKeys({});
    for (auto _ : state) {
        PoseBusyBattle();
        TakeBenchSnapshot();
        UpdateBattle(BenchGame());
        PaintBenchGround();
        DrawBattle(BenchGame());
    }
    DrainKitRecord();
}
BENCHMARK(BM_BattleFrame);

// The worst rollback online: the state before the oldest pass of the window
// restored, and every pass of the window run again undrawn and silent, each
// state kept as the session keeps it; against one drawn battle frame.
void BM_WorstRollback(benchmark::State& state) {
    HoldBenchKeys({});
    PoseBusyBattle();
    const GAME_STATE kept = BenchGame();
    GAME_STATE saved[ROLLBACK_WINDOW];
    uint8_t down[KEY_CODES] = {};
    down[KEY_S] = down[KEY_LEFT] = 1;
    MuteGameSounds(true);
    for (auto _ : state) {
        GAME_STATE& game = BenchGame();
        game = kept;
        for (uint32_t pass = 0; pass < ROLLBACK_WINDOW; ++pass) {
            saved[pass] = game;
            RunPass(game, down, PASS_UNDRAWN);
        }
        benchmark::DoNotOptimize(saved);
    }
    MuteGameSounds(false);
}
BENCHMARK(BM_WorstRollback);

void BM_TitleFrame(benchmark::State& state) {
    HoldBenchKeys({});
    for (auto _ : state) {
        GAME_STATE& game = BenchGame();
        game.scene = SCENE_TITLE;
        game.frameCount = 45;  // the blinking texts are shown
        TakeBenchSnapshot();
        UpdateTitle(game);
        PaintBenchGround();
        DrawTitle(game);
    }
}
BENCHMARK(BM_TitleFrame);

void BM_SelectFrame(benchmark::State& state) {
    HoldBenchKeys({});
    for (auto _ : state) {
        GAME_STATE& game = BenchGame();
        game.scene = SCENE_SELECT;
        game.frameCount = 150;  // arrows shown, the hissatsu previews
        game.select = SELECT_MENU_RECORD{};
        game.select.cursor1P = CellOf(&CHARA_ICHI);  // the widest preview
        game.select.cursor2P = CellOf(&CHARA_GARCIA);
        TakeBenchSnapshot();
        UpdateSelect(game);
        PaintBenchGround();
        DrawSelect(game);
    }
}
BENCHMARK(BM_SelectFrame);

// Two players who walk towards each other and trade attacks, deciding anew
// every few frames; each key is held for two frames so that it makes a
// press edge.
class Sparring {
public:
    explicit Sparring(uint32_t seed) : lcg_(seed) {}

    void HoldKeysFor(const BATTLE_RECORD& battle, int32_t frame) {
        if (frame % DECIDE_FRAMES == 0) {
            choice1_ = Next() % CHOICES;
            choice2_ = Next() % CHOICES;
        }
        if (frame % DECIDE_FRAMES >= HOLD_FRAMES) {
            HoldBenchKeys({});
            return;
        }
        const bool apart = battle.player2.pos - battle.player1.pos > 1;
        const int k1[] = {apart ? KEY_D : KEY_A, KEY_D, KEY_W, KEY_S, KEY_W};
        const int k2[] = {apart ? KEY_LEFT : KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN, KEY_UP};
        // The last choice presses both attack keys: the hissatsu when ready.
        const int extra1 = choice1_ == CHOICES - 1 ? KEY_S : k1[choice1_];
        const int extra2 = choice2_ == CHOICES - 1 ? KEY_DOWN : k2[choice2_];
        HoldBenchKeys({k1[choice1_], extra1, k2[choice2_], extra2});
    }

private:
    static constexpr int DECIDE_FRAMES = 5;
    static constexpr int HOLD_FRAMES = 2;
    static constexpr uint32_t CHOICES = 5;
    uint32_t Next() {
        lcg_ = lcg_ * 1664525u + 1013904223u;
        return lcg_ >> 16;
    }
    uint32_t lcg_;
    uint32_t choice1_ = 0, choice2_ = 0;
};

// The i-th character cell of the select grid, left to right.
int32_t CharacterCell(int i) { return i < RANDOM_CELL ? i : i + 1; }

// One whole match per iteration, from the select's start to the return to
// the title; the pairing and stage change from match to match.
void BM_MatchLogic(benchmark::State& state) {
    int64_t frames = 0, rounds = 0;
    int match = 0;
    for (auto _ : state) {
        GAME_STATE& game = BenchGame();
        const int32_t cell1P = CharacterCell(match % ROSTER_SIZE);
        const int32_t cell2P = CharacterCell((match * 5 + 3) % ROSTER_SIZE);
        StartBenchBattle(cell1P, cell2P, match % STAGE_COUNT);
        Sparring players{static_cast<uint32_t>(match)};
        for (int32_t frame = 0; game.scene == SCENE_BATTLE; ++frame) {
            players.HoldKeysFor(game.battle, frame);
            TakeBenchSnapshot();
            UpdateBattle(game);
            ++frames;
        }
        rounds += game.battle.round;
        DrainKitRecord();
        ++match;
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = benchmark::Counter(double(rounds), benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchLogic)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!StartBenchGame(BenchBackend::HEADLESS, SEED)) {
        std::fprintf(stderr, "the headless kit could not start\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopBenchGame();
    return 0;
}
