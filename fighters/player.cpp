// The fighter's frame: bar, state machine, idle input, command buffer, steps.
#include "fighters/player.h"

#include "assets/sound_bank.h"
#include "fighters/roster.h"

namespace {
// A step state lasts this many frames, counted by stateTime, before Update returns the fighter to
// idle.
constexpr int32_t STEP_FRAMES = 6;
constexpr int32_t HP_BAR_FRAMES = 180;  // the trailing bar falls by MaxHp / this per frame
constexpr int32_t START_CELL_1P = 0;
constexpr int32_t START_CELL_2P = 3;
}  // namespace

bool PLAYER::Exists() const { return character != NO_CHARACTER; }

const CHARACTER& PLAYER::Character() const { return *ROSTER[character].character; }

int32_t PLAYER::MaxHp() const { return Character().maxHp; }

const char* PLAYER::Name() const { return Character().name; }

void PLAYER::Init(uint8_t newSide) {
    side = newSide;
    hp = MaxHp();
    hpShown = MaxHp();
    // Player 1 starts on cell 0 and player 2 on cell 3, so player 1 stands on the left and faces
    // right.
    pos = IsPlayer1() ? START_CELL_1P : START_CELL_2P;
    state = STATE_IDLE;
    // Update adds one before anything reads stateTime, so the first frame sees 0.
    stateTime = -1;
    command = COMMAND_NONE;
    special = SPECIAL_LOCKED;
    stepDelta = 0;
    downTime = 0;
    attackId = -1;
    hitMode = HIT_NORMAL;
    // While frozen, Update only counts time and lowers the bar; while noDamage, TakeHit still
    // knocks down but leaves hp alone.
    frozen = 1;
    noDamage = 1;
}

void PLAYER::Update(const KEYBOARD& keys) {
    stateTime += 1;
    // stepDelta holds only this frame's cell moves, so the battle can undo exactly those.
    stepDelta = 0;
    LowerShownHp();
    // The trailing bar keeps falling even while the fighter is frozen.
    if (frozen) return;

    switch (state) {
        case STATE_FORWARD_STEP:
        case STATE_BACK_STEP:
            if (stateTime >= STEP_FRAMES) {
                state = STATE_IDLE;
                stateTime = 0;
            }
            // Idle input is read on every step frame too, so a new step or attack can replace the
            // step before it ends.
            IdleInput(keys);
            break;
        case STATE_IDLE: IdleInput(keys); break;
        case STATE_JAKU:
        case STATE_KYOU:
        case STATE_HISSATSU: UpdateMove(keys); break;
        case STATE_DOWN:
        case STATE_HISSATSU_DOWN0:
        case STATE_HISSATSU_DOWN1:
        case STATE_HISSATSU_DOWN2: UpdateKnockDown(keys); break;
        default: break;
    }
}

bool PLAYER::IsPlayer1() const { return side == SIDE_1P; }

void PLAYER::LowerShownHp() {
    // With MaxHp 900 the shown bar falls 5 per frame; the next line stops it from passing hp.
    if (hpShown > hp) hpShown -= MaxHp() / HP_BAR_FRAMES;
    if (hpShown < hp) hpShown = hp;
}

// Forward is tried before back, and both attack keys at once make the
// hissatsu replace the kyou just started (when it is ready).
void PLAYER::IdleInput(const KEYBOARD& keys) {
    if (IsPlayer1()) {
        if (RightKey(keys) == EDGE_PRESSED)
            StepRight();
        else if (LeftKey(keys) == EDGE_PRESSED)
            StepLeft();
    } else {
        if (LeftKey(keys) == EDGE_PRESSED)
            StepLeft();
        else if (RightKey(keys) == EDGE_PRESSED)
            StepRight();
    }
    // A step and an attack on one frame both happen: the cell move stays, and the attack state
    // replaces the step state.
    if (KyouKey(keys) == EDGE_PRESSED)
        StartMove(STATE_KYOU);
    else if (JakuKey(keys) == EDGE_PRESSED)
        StartMove(STATE_JAKU);
    // If the special is not ready, StartMove returns at once and the kyou started above goes on.
    if (JakuKey(keys) == EDGE_PRESSED && KyouKey(keys) == EDGE_PRESSED) StartMove(STATE_HISSATSU);
    // Idle input acts at once, so a command buffered earlier is dropped rather than fired later.
    command = COMMAND_NONE;
}

void PLAYER::UpdateKnockDown(const KEYBOARD& keys) {
    // Presses are buffered only in the last BUFFER_FRAMES frames of the knock-down and acted on
    // when it ends.
    if (stateTime >= downTime - BUFFER_FRAMES) ReadCommand(keys);
    if (stateTime < downTime) return;
    stateTime = 0;
    hitMode = HIT_NORMAL;
    // A fighter left at 0 hp does not act on its buffered command.
    if (hp > 0) {
        state = STATE_IDLE;
        DoCommand();
    } else {
        state = STATE_KNOCKED_OUT;
    }
}

// Each later test overwrites an earlier one, so the forward step beats the
// back step and kyou beats jaku; a frame without presses keeps the command.
void PLAYER::ReadCommand(const KEYBOARD& keys) {
    if (IsPlayer1()) {
        if (LeftKey(keys) == EDGE_PRESSED) command = COMMAND_STEP_LEFT;
        if (RightKey(keys) == EDGE_PRESSED) command = COMMAND_STEP_RIGHT;
    } else {
        if (RightKey(keys) == EDGE_PRESSED) command = COMMAND_STEP_RIGHT;
        if (LeftKey(keys) == EDGE_PRESSED) command = COMMAND_STEP_LEFT;
    }
    if (JakuKey(keys) == EDGE_PRESSED) command = COMMAND_JAKU;
    if (KyouKey(keys) == EDGE_PRESSED) command = COMMAND_KYOU;
    // Unlike IdleInput, the buffer takes the hissatsu only when it is ready, so an unready double
    // press stays a kyou.
    if (special == SPECIAL_READY && JakuKey(keys) == EDGE_PRESSED && KyouKey(keys) == EDGE_PRESSED) {
        command = COMMAND_HISSATSU;
    }
}

void PLAYER::DoCommand() {
    switch (command) {
        case COMMAND_STEP_LEFT: StepLeft(); break;
        case COMMAND_STEP_RIGHT: StepRight(); break;
        case COMMAND_JAKU: StartMove(STATE_JAKU); break;
        case COMMAND_KYOU: StartMove(STATE_KYOU); break;
        case COMMAND_HISSATSU: StartMove(STATE_HISSATSU); break;
        default: break;
    }
    // Each buffered command fires once.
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
    // Left means back for player 1 and forward for player 2, since the two face each other.
    state = IsPlayer1() ? STATE_BACK_STEP : STATE_FORWARD_STEP;
    MoveCells(-1);
}

void PLAYER::StepRight() {
    stateTime = 0;
    state = IsPlayer1() ? STATE_FORWARD_STEP : STATE_BACK_STEP;
    MoveCells(+1);
}

// Player 1 uses A, D, W and S; player 2 uses the arrow keys.
int PLAYER::LeftKey(const KEYBOARD& keys) const { return KeyEdge(keys, IsPlayer1() ? KEY_A : KEY_LEFT); }
int PLAYER::RightKey(const KEYBOARD& keys) const { return KeyEdge(keys, IsPlayer1() ? KEY_D : KEY_RIGHT); }
int PLAYER::JakuKey(const KEYBOARD& keys) const { return KeyEdge(keys, IsPlayer1() ? KEY_W : KEY_UP); }
int PLAYER::KyouKey(const KEYBOARD& keys) const { return KeyEdge(keys, IsPlayer1() ? KEY_S : KEY_DOWN); }
