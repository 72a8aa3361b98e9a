// The one shape every move has: a start variant, an active frame that
// announces the attack, a cancel into the hissatsu, a command buffer and an
// end frame. Each character is only the numbers (character_data.h).
#include "app/keyboard.h"
#include "fighters/character_data.h"
#include "fighters/player.h"

// None of the starts tests the current state: the callers decide when a move
// may begin. The hissatsu spends the ready special, so it comes once a round.
void PLAYER::StartMove(const CHARACTER_DATA& character, int32_t moveState) {
    const MOVE_DATA& move = MoveOf(character, moveState);
    if (moveState == STATE_HISSATSU) {
        if (special != SPECIAL_READY) return;
        special = SPECIAL_SPENT;
    }
    if (move.start == START_STEPPING) MoveCells(IsPlayer1() ? +1 : -1);
    state = moveState;
    stateTime = 0;
    hitMode = move.start == START_IMMUNE ? HIT_IMMUNE : HIT_COUNTER;
}

void PLAYER::UpdateMove(const CHARACTER_DATA& character, int32_t moveState) {
    const MOVE_DATA& move = MoveOf(character, moveState);
    if (stateTime == move.active) {
        attackId = move.row;
        hitMode = HIT_NORMAL;
    }
    if (stateTime < move.cancelBefore && CancelKey(moveState) == EDGE_PRESSED) StartHissatsu();
    // A successful cancel left stateTime at 0, far from the buffer window.
    if (stateTime >= move.end - BUFFER_FRAMES) ReadCommand();
    if (stateTime >= move.end) {
        state = STATE_IDLE;
        stateTime = 0;
        DoCommand();
    }
}

// The other attack key cancels a jaku or kyou; the hissatsu has no cancel.
int PLAYER::CancelKey(int32_t moveState) const {
    switch (moveState) {
    case STATE_JAKU: return KyouKey();
    case STATE_KYOU: return JakuKey();
    default: return EDGE_NONE;
    }
}
