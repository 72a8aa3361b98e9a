// The one shape every move has: a start variant, an active frame that
// announces the attack, a cancel into the hissatsu, a command buffer and an
// end frame. Each character is only the numbers (character.h).
#include "fighters/player.h"
#include "fighters/roster.h"

const ATTACK_DATA& AttackRow(int32_t row) { return ROSTER[row / MOVE_COUNT].character->moves[row % MOVE_COUNT].attack; }

// None of the starts tests the current state: the callers decide when a move
// may begin. The hissatsu spends the ready special, so it comes once a round.
void PLAYER::StartMove(int32_t moveState) {
    const MOVE_DATA& move = Character().moves[moveState - STATE_JAKU];
    if (moveState == STATE_HISSATSU) {
        if (special != SPECIAL_READY) return;
        special = SPECIAL_SPENT;
    }
    if (move.start == START_STEPPING) MoveCells(IsPlayer1() ? +1 : -1);
    state = moveState;
    stateTime = 0;
    hitMode = move.start == START_IMMUNE ? HIT_IMMUNE : HIT_COUNTER;
}

void PLAYER::UpdateMove(const KEYBOARD& keys) {
    const int32_t moveIndex = state - STATE_JAKU;
    const MOVE_DATA& move = Character().moves[moveIndex];
    if (stateTime == move.active) {
        attackId = character * MOVE_COUNT + moveIndex;
        hitMode = HIT_NORMAL;
    }
    if (stateTime < move.cancelBefore && CancelKey(keys) == EDGE_PRESSED) StartMove(STATE_HISSATSU);
    // A successful cancel left stateTime at 0, far from the buffer window.
    if (stateTime >= move.end - BUFFER_FRAMES) ReadCommand(keys);
    if (stateTime >= move.end) {
        state = STATE_IDLE;
        stateTime = 0;
        DoCommand();
    }
}

// The other attack key cancels a jaku or kyou; the hissatsu has no cancel.
int PLAYER::CancelKey(const KEYBOARD& keys) const {
    switch (state) {
        case STATE_JAKU: return KyouKey(keys);
        case STATE_KYOU: return JakuKey(keys);
        default: return EDGE_NONE;
    }
}
