/*
 * Holds the single game state and held-key array that every benchmark shares, and drives them only
 * through the game's own calls. StartBenchGame must come first: it selects the headless kit or a
 * windowed graph mode, starts the kit, loads the assets and builds the state from the seed, and
 * StopBenchGame undoes the loading and the kit. HoldBenchKeys fills the array that
 * TakeBenchSnapshot copies into the state's keyboard snapshot, so keys stay down until the next
 * HoldBenchKeys call.
 */
#include "bench/bench_game.h"

#include <cstring>

#include "app/game_state.h"
#include "app/screen.h"
#include "app/shell.h"
#include "fighters/roster.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

GAME_STATE game;
uint8_t heldKeys[KEY_CODES];

constexpr int BAND = 75;

}  // namespace

bool StartBenchGame(BenchBackend backend, uint32_t seed) {
    if (backend == BenchBackend::HEADLESS) {
        KitUseHeadless();
    } else {
        KitSetGraphMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 60);
        KitSetWindowed(1);
        KitSetWindowTitle(WINDOW_TITLE);
    }
    if (KitInit() != 0) return false;
    LoadAssets();
    game = NewGameState(seed);
    return true;
}

void StopBenchGame() {
    ReleaseAssets();
    KitEnd();
}

GAME_STATE& BenchGame() { return game; }

void HoldBenchKeys(std::initializer_list<int> keys) {
    // Clearing first means an empty list releases every key; each code given must be below
    // KEY_CODES.
    std::memset(heldKeys, 0, sizeof heldKeys);
    for (int k : keys) heldKeys[k] = 1;
}

void TakeBenchSnapshot() { TakeKeyboardSnapshot(game.keys, heldKeys); }

void PaintBenchGround() {
    KitFillBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0xFFFFFF, 1);
    KitFillBox(0, 0, SCREEN_WIDTH, BAND, 0x000000, 1);
    KitFillBox(0, SCREEN_HEIGHT - BAND, SCREEN_WIDTH, SCREEN_HEIGHT, 0x000000, 1);
}

// Without the battle music, which would only load the processor while frames are timed.
void StartBenchBattle(int32_t cell1P, int32_t cell2P, int32_t stage) {
    game.scene = SCENE_BATTLE;
    SetUpMatch(game, cell1P, cell2P, stage);
}

void PoseBusyBattle() {
    constexpr int32_t FOREST = 3;
    // A battle is started only when player 1 does not exist yet, so later calls keep the running
    // match and just rewrite these fields.
    if (!game.battle.player1.Exists()) StartBenchBattle(CellOf(&CHARA_GARCIA), CellOf(&CHARA_TAKASHI), FOREST);
    BATTLE_RECORD& battle = game.battle;
    battle.phase = PHASE_TIME_UP;
    battle.phaseTime = 20;  // past the voice frame: nothing starts playing
    battle.round = 6;
    battle.wins1 = 2;
    battle.wins2 = 3;
    battle.roundTimer = 0;

    // Garcia's kyou and Takashi's hissatsu show 300-pixel-wide pictures.
    PLAYER& p1 = battle.player1;
    PLAYER& p2 = battle.player2;
    p1.Init(SIDE_1P);
    p2.Init(SIDE_2P);
    p1.pos = 1;
    p2.pos = 3;
    p1.state = STATE_KYOU;
    p1.stateTime = 60;
    p2.state = STATE_HISSATSU;
    p2.stateTime = 40;
    // Shown health above real health makes the trailing part of each bar: with a maximum of 100,
    // player 1 has 40 and shows 60.
    p1.hp = p1.MaxHp() * 2 / 5;
    p1.hpShown = p1.MaxHp() * 3 / 5;
    p2.hp = p2.MaxHp() / 3;
    p2.hpShown = p2.MaxHp() / 2;
    p1.special = SPECIAL_READY;
    p2.special = SPECIAL_READY;
    p1.frozen = 0;
    p2.frozen = 0;
}

void DrainKitRecord() { KitTakeRecordedCalls(); }
