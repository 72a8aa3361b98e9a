#pragma once
// The fighter: hit points, cell, state machine, steps and the command buffer
// shared by every character. A character adds only its virtual operations.
#include <cstdint>

struct CHARACTER_DATA;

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
    uint8_t side;
    int32_t hp;
    int32_t hpShown;
    int32_t pos;
    int32_t state;
    int32_t stateTime;
    int32_t command;
    uint8_t special;
    int32_t stepDelta;
    int32_t downTime;
    int32_t attackId;
    int32_t hitMode;
    int32_t frozen;
    int32_t noDamage;

    virtual ~PLAYER() = default;
    virtual void Draw();
    virtual void UpdateJaku();
    virtual void UpdateKyou();
    virtual void UpdateHissatsu();
    virtual void StartJaku();
    virtual void StartKyou();
    virtual void StartHissatsu();
    virtual int32_t MaxHp() const;
    virtual const char* Name() const;

    void Init(uint8_t side);
    void Update();
    void ReadCommand();
    void DoCommand();
    void StepLeft();
    void StepRight();
    int LeftKey() const;
    int RightKey() const;
    int JakuKey() const;
    int KyouKey() const;
    void TakeHit(int32_t row, int32_t lo, int32_t hi);

protected:
    // What the characters share: every move and every drawing is one of these
    // routines stepping the character's own table (character_data.h).
    void StartMove(const CHARACTER_DATA& character, int32_t moveState);
    void UpdateMove(const CHARACTER_DATA& character, int32_t moveState);
    void DrawFighter(const CHARACTER_DATA& character) const;

private:
    bool IsPlayer1() const;
    void LowerShownHp();
    void IdleInput();
    void UpdateKnockDown();
    void MoveCells(int32_t cells);
    int CancelKey(int32_t moveState) const;
};
