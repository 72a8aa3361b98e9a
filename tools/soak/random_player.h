#pragma once
// Two careless players at one keyboard: they leave the title at once or
// after a while, pick random cells and stages on the select (the random cell
// and the random stage included), and in battle press, hold and release the
// eight fighting keys at random, some matches calmly, some frantically.
// They never press R or Escape.
#include <cstdint>
#include <random>

struct GAME_STATE;

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed);
    // Fills the keys of the coming pass from what the game shows now;
    // called at the top of every pass.
    void Press(const GAME_STATE& game, uint8_t keys[256]);

private:
    struct HeldKey {
        int code;
        int framesLeft;  // 0: up
    };

    void EnterScene(int32_t newScene);
    void PressMenu(const GAME_STATE& game, uint8_t keys[256]);
    void PressBattle(uint8_t keys[256]);
    int Pick(int lo, int hi);

    std::mt19937 rng_;
    int32_t scene_ = -1;
    bool menuKeyDown_ = false;  // a menu key must come up before it counts again
    int titleWait_ = 0;
    int32_t targetCell1P_ = 0;
    int32_t targetCell2P_ = 0;
    int32_t targetStage_ = 0;
    double pressChance_ = 0;
    HeldKey held_[8];
};
