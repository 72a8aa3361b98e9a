#pragma once
// The fighter: hit points, cell, state machine, steps and the command buffer
// shared by every character. A fighter is plain data; which character it is
// is its roster row, and every move and drawing steps that character's table.
#include <cstdint>
#include <type_traits>

#include "app/keyboard.h"

struct CHARACTER;

enum : int32_t {
    STATE_IDLE = 0,
    STATE_FORWARD_STEP = 1,
    STATE_BACK_STEP = 2,
    STATE_JAKU = 3,
    STATE_KYOU = 4,
    STATE_HISSATSU = 5,
    STATE_DOWN = 6,
    STATE_HISSATSU_DOWN0 = 7,
    STATE_HISSATSU_DOWN1 = 8,
    STATE_HISSATSU_DOWN2 = 9,
    STATE_KNOCKED_OUT = 10,
};

enum : int32_t {
    COMMAND_NONE = -1,
    COMMAND_STEP_LEFT = 0,
    COMMAND_STEP_RIGHT = 1,
    COMMAND_JAKU = 2,
    COMMAND_KYOU = 3,
    COMMAND_HISSATSU = 4,
};

enum : int32_t { HIT_NORMAL = 0, HIT_COUNTER = 1, HIT_IMMUNE = 2, HIT_REELING = 3 };

enum : uint8_t { SIDE_1P = 1, SIDE_2P = 255 };
enum : uint8_t { SPECIAL_LOCKED = 0, SPECIAL_READY = 1, SPECIAL_SPENT = 255 };

class PLAYER {
public:
    PLAYER() = default;
    // A fighter of roster row `character`, its fields waiting for Init.
    explicit PLAYER(int16_t character) : character(character) {}

    uint8_t side = 0;
    uint8_t special = 0;
    int16_t character = -1;  // roster row; -1 until a battle creates the fighter
    int32_t hp = 0;
    int32_t hpShown = 0;
    int32_t pos = 0;
    int32_t state = 0;
    int32_t stateTime = 0;
    int32_t command = 0;
    int32_t stepDelta = 0;
    int32_t downTime = 0;
    int32_t attackId = 0;
    int32_t hitMode = 0;
    int32_t frozen = 0;
    int32_t noDamage = 0;

    bool Exists() const;
    int32_t MaxHp() const;
    const char* Name() const;

    void Init(uint8_t side);
    void Update(const KEYBOARD& keys);
    void ReadCommand(const KEYBOARD& keys);
    void DoCommand();
    void StepLeft();
    void StepRight();
    // Enters STATE_JAKU, STATE_KYOU or STATE_HISSATSU as the character's table says.
    void StartMove(int32_t moveState);
    int LeftKey(const KEYBOARD& keys) const;
    int RightKey(const KEYBOARD& keys) const;
    int JakuKey(const KEYBOARD& keys) const;
    int KyouKey(const KEYBOARD& keys) const;
    void TakeHit(int32_t row, int32_t lo, int32_t hi);
    void Draw(uint32_t frameCount) const;

private:
    const CHARACTER& Character() const;
    bool IsPlayer1() const;
    void LowerShownHp();
    void IdleInput(const KEYBOARD& keys);
    void UpdateMove(const KEYBOARD& keys);
    void UpdateKnockDown(const KEYBOARD& keys);
    void MoveCells(int32_t cells);
    int CancelKey(const KEYBOARD& keys) const;
};

// A fighter is copied, compared and checksummed byte by byte with the game's
// state, so its bytes must be exactly its fields.
static_assert(std::has_unique_object_representations_v<PLAYER>, "no padding between a fighter's fields");
