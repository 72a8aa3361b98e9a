// The fighter's frame: bar, state machine, idle input, command buffer, steps.
#include "fighters/player.h"

#include "app/keyboard.h"
#include "assets/sound_bank.h"
#include "fighters/character_data.h"

namespace {
constexpr int32_t STEP_FRAMES = 6;
constexpr int32_t HP_BAR_FRAMES = 180;  // the trailing bar falls by MaxHp / this per frame
constexpr int32_t START_CELL_1P = 0;
constexpr int32_t START_CELL_2P = 3;
}  // namespace

void PLAYER::Draw() {}
void PLAYER::UpdateJaku() {}
void PLAYER::UpdateKyou() {}
void PLAYER::UpdateHissatsu() {}
void PLAYER::StartJaku() {}
void PLAYER::StartKyou() {}
void PLAYER::StartHissatsu() {}
int32_t PLAYER::MaxHp() const { return -1; }
const char* PLAYER::Name() const { return nullptr; }

void PLAYER::Init(uint8_t newSide) {
    side = newSide;
    hp = MaxHp();
    hpShown = MaxHp();
    pos = IsPlayer1() ? START_CELL_1P : START_CELL_2P;
    state = STATE_IDLE;
    stateTime = -1;
    command = COMMAND_NONE;
    special = SPECIAL_LOCKED;
    stepDelta = 0;
    downTime = 0;
    attackId = -1;
    hitMode = HIT_NORMAL;
    frozen = 1;
    noDamage = 1;
}

void PLAYER::Update() {
    stateTime += 1;
    stepDelta = 0;
    LowerShownHp();
    if (frozen) return;

    switch (state) {
    case STATE_FORWARD_STEP:
    case STATE_BACK_STEP:
        if (stateTime >= STEP_FRAMES) {
            state = STATE_IDLE;
            stateTime = 0;
        }
        IdleInput();
        break;
    case STATE_IDLE: IdleInput(); break;
    case STATE_JAKU: UpdateJaku(); break;
    case STATE_KYOU: UpdateKyou(); break;
    case STATE_HISSATSU: UpdateHissatsu(); break;
    case STATE_DOWN:
    case STATE_HISSATSU_DOWN0:
    case STATE_HISSATSU_DOWN1:
    case STATE_HISSATSU_DOWN2: UpdateKnockDown(); break;
    default: break;
    }
}

bool PLAYER::IsPlayer1() const { return side == SIDE_1P; }

void PLAYER::LowerShownHp() {
    if (hpShown > hp) hpShown -= MaxHp() / HP_BAR_FRAMES;
    if (hpShown < hp) hpShown = hp;
}

// Forward is tried before back, and both attack keys at once make the
// hissatsu replace the kyou just started (when it is ready).
void PLAYER::IdleInput() {
    if (IsPlayer1()) {
        if (RightKey() == EDGE_PRESSED) StepRight();
        else if (LeftKey() == EDGE_PRESSED) StepLeft();
    } else {
        if (LeftKey() == EDGE_PRESSED) StepLeft();
        else if (RightKey() == EDGE_PRESSED) StepRight();
    }
    if (KyouKey() == EDGE_PRESSED) StartKyou();
    else if (JakuKey() == EDGE_PRESSED) StartJaku();
    if (JakuKey() == EDGE_PRESSED && KyouKey() == EDGE_PRESSED) StartHissatsu();
    command = COMMAND_NONE;
}

void PLAYER::UpdateKnockDown() {
    if (stateTime >= downTime - BUFFER_FRAMES) ReadCommand();
    if (stateTime < downTime) return;
    stateTime = 0;
    hitMode = HIT_NORMAL;
    if (hp > 0) {
        state = STATE_IDLE;
        DoCommand();
    } else {
        state = STATE_KNOCKED_OUT;
    }
}

// Each later test overwrites an earlier one, so the forward step beats the
// back step and kyou beats jaku; a frame without presses keeps the command.
void PLAYER::ReadCommand() {
    if (IsPlayer1()) {
        if (LeftKey() == EDGE_PRESSED) command = COMMAND_STEP_LEFT;
        if (RightKey() == EDGE_PRESSED) command = COMMAND_STEP_RIGHT;
    } else {
        if (RightKey() == EDGE_PRESSED) command = COMMAND_STEP_RIGHT;
        if (LeftKey() == EDGE_PRESSED) command = COMMAND_STEP_LEFT;
    }
    if (JakuKey() == EDGE_PRESSED) command = COMMAND_JAKU;
    if (KyouKey() == EDGE_PRESSED) command = COMMAND_KYOU;
    if (special == SPECIAL_READY && JakuKey() == EDGE_PRESSED && KyouKey() == EDGE_PRESSED) {
        command = COMMAND_HISSATSU;
    }
}

void PLAYER::DoCommand() {
    switch (command) {
    case COMMAND_STEP_LEFT: StepLeft(); break;
    case COMMAND_STEP_RIGHT: StepRight(); break;
    case COMMAND_JAKU: StartJaku(); break;
    case COMMAND_KYOU: StartKyou(); break;
    case COMMAND_HISSATSU: StartHissatsu(); break;
    default: break;
    }
    command = COMMAND_NONE;
}

// No bounds here: the battle undoes a step that leaves the stage or meets
// the other fighter, using stepDelta.
void PLAYER::MoveCells(int32_t cells) {
    pos += cells;
    stepDelta += cells;
    PlaySoundEffect(SE_STEP);
}

void PLAYER::StepLeft() {
    stateTime = 0;
    state = IsPlayer1() ? STATE_BACK_STEP : STATE_FORWARD_STEP;
    MoveCells(-1);
}

void PLAYER::StepRight() {
    stateTime = 0;
    state = IsPlayer1() ? STATE_FORWARD_STEP : STATE_BACK_STEP;
    MoveCells(+1);
}

int PLAYER::LeftKey() const { return KeyEdge(IsPlayer1() ? KEY_A : KEY_LEFT); }
int PLAYER::RightKey() const { return KeyEdge(IsPlayer1() ? KEY_D : KEY_RIGHT); }
int PLAYER::JakuKey() const { return KeyEdge(IsPlayer1() ? KEY_W : KEY_UP); }
int PLAYER::KyouKey() const { return KeyEdge(IsPlayer1() ? KEY_S : KEY_DOWN); }
