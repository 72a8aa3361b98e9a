#include "tools/soak/random_player.h"

#include "app/game_state.h"

namespace {

constexpr int TITLE_WAIT_MAX = 90;
constexpr int HOLD_FRAMES_MAX = 12;
// Chance per frame that a key that is up goes down: calm matches run into
// time-ups, frantic ones into knock-outs, trades and double knock-outs.
constexpr double PRESS_CHANCES[] = {0.004, 0.02, 0.08, 0.3};
constexpr int FIGHT_KEYS[8] = {KEY_A, KEY_D, KEY_W, KEY_S, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};

// The key that moves a cursor one place toward its target on a ring, or
// `decide` when it is there.
int CursorKey(int32_t cursor, int32_t target, int32_t size, int left, int right, int decide) {
    if (cursor == target) return decide;
    int32_t forward = (target - cursor + size) % size;
    return forward <= size / 2 ? right : left;
}

}  // namespace

RandomPlayer::RandomPlayer(uint32_t seed) : rng_(seed) {
    for (int i = 0; i < 8; ++i) held_[i] = HeldKey{FIGHT_KEYS[i], 0};
}

int RandomPlayer::Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

void RandomPlayer::EnterScene(int32_t newScene) {
    scene_ = newScene;
    menuKeyDown_ = false;
    switch (newScene) {
        case SCENE_TITLE: titleWait_ = Pick(0, TITLE_WAIT_MAX); break;
        case SCENE_SELECT:
            targetCell1P_ = Pick(0, GRID_CELLS - 1);
            targetCell2P_ = Pick(0, GRID_CELLS - 1);
            targetStage_ = Pick(0, STAGE_ROWS - 1);
            break;
        case SCENE_BATTLE:
            pressChance_ = PRESS_CHANCES[Pick(0, 3)];
            for (HeldKey& key : held_) key.framesLeft = 0;
            break;
    }
}

void RandomPlayer::Press(const GAME_STATE& game, uint8_t keys[256]) {
    if (game.scene != scene_) EnterScene(game.scene);
    if (game.scene == SCENE_BATTLE)
        PressBattle(keys);
    else
        PressMenu(game, keys);
}

// Menu keys go down on every other pass, so each press is a fresh one.
void RandomPlayer::PressMenu(const GAME_STATE& game, uint8_t keys[256]) {
    if (menuKeyDown_) {
        menuKeyDown_ = false;
        return;
    }
    const SELECT_MENU_RECORD& menu = game.select;
    if (game.scene == SCENE_TITLE) {
        if (titleWait_-- > 0) return;
        keys[Pick(0, 1) ? KEY_W : KEY_UP] = 1;
    } else if (menu.phase == SELECT_PHASE_CHARA) {
        if (!menu.decided1P) keys[CursorKey(menu.cursor1P, targetCell1P_, GRID_CELLS, KEY_A, KEY_D, KEY_W)] = 1;
        if (!menu.decided2P) keys[CursorKey(menu.cursor2P, targetCell2P_, GRID_CELLS, KEY_LEFT, KEY_RIGHT, KEY_UP)] = 1;
    } else {
        keys[CursorKey(menu.stageCursor, targetStage_, STAGE_ROWS, KEY_A, KEY_D, KEY_W)] = 1;
    }
    menuKeyDown_ = true;
}

void RandomPlayer::PressBattle(uint8_t keys[256]) {
    std::bernoulli_distribution pressNow(pressChance_);
    for (HeldKey& key : held_) {
        if (key.framesLeft > 0)
            --key.framesLeft;
        else if (pressNow(rng_))
            key.framesLeft = Pick(1, HOLD_FRAMES_MAX);
        if (key.framesLeft > 0) keys[key.code] = 1;
    }
}
