#include "bench/bench_game.h"

#include <cstring>

#include "app/keyboard.h"
#include "app/shell.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/select.h"

namespace {

uint8_t heldKeys[256];

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr int BAND = 75;

}  // namespace

bool StartBenchGame(Backend backend, uint32_t seed) {
    if (backend == Backend::HEADLESS) {
        KitUseHeadless();
    } else {
        KitSetGraphMode(SCREEN_W, SCREEN_H, 32, 60);
        KitSetWindowed(1);
        KitSetWindowTitle(WINDOW_TITLE);
    }
    if (KitInit() != 0) return false;
    KitSetKeySource([](uint8_t keys[256]) { std::memcpy(keys, heldKeys, sizeof heldKeys); });
    InitGlobals(seed);
    return true;
}

void StopBenchGame() {
    FreeGlobals();
    KitEnd();
}

void HoldBenchKeys(std::initializer_list<int> keys) {
    std::memset(heldKeys, 0, sizeof heldKeys);
    for (int k : keys) heldKeys[k] = 1;
}

void PaintBenchGround() {
    KitFillBox(0, 0, SCREEN_W, SCREEN_H, 0xFFFFFF, 1);
    KitFillBox(0, 0, SCREEN_W, BAND, 0x000000, 1);
    KitFillBox(0, SCREEN_H - BAND, SCREEN_W, SCREEN_H, 0x000000, 1);
}

void StartBenchBattle(int32_t cell1P, int32_t cell2P, int32_t stage) {
    scene = SCENE_BATTLE;
    CreateFighters(cell1P, cell2P);
    ChooseStage(stage);
    StartMatch();
}

void PoseBusyBattle() {
    constexpr int32_t GARCIA = 5, TAKASHI = 2, FOREST = 3;
    if (!BATTLE->player1) StartBenchBattle(GARCIA, TAKASHI, FOREST);
    BATTLE_RECORD& battle = *BATTLE;
    battle.phase = PHASE_TIME_UP;
    battle.phaseTime = 20;  // past the voice frame: nothing starts playing
    battle.round = 6;
    battle.wins1 = 2;
    battle.wins2 = 3;
    battle.roundTimer = 0;

    // Garcia's kyou and Takashi's hissatsu show 300-pixel-wide pictures.
    PLAYER& p1 = *battle.player1;
    PLAYER& p2 = *battle.player2;
    p1.Init(SIDE_1P);
    p2.Init(SIDE_2P);
    p1.pos = 1;
    p2.pos = 3;
    p1.state = STATE_KYOU;
    p1.stateTime = 60;
    p2.state = STATE_HISSATSU;
    p2.stateTime = 40;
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
