// The rules the soak holds the battle to.
//
// Positions. A fighter's cell changes during a frame only through its steps
// (PLAYER::MoveCells adds the same amount to `pos` and to `stepDelta`) and
// through the battle undoing them (one cell off both). So after the frame
//     pos - (pos at the top of the pass) == stepDelta,
// unless EndRound's Init put the fighters back on their start cells
// (phaseTime is then -1). Undoing only ever moves a fighter back toward
// where it began the frame, never past it, and the at most 10 passes always
// suffice: a frame's steps total at most two cells a fighter and every pass
// that does not stop takes back at least one cell. Hence, precisely:
//   - player 1 began the frame at or right of the left bound => it ends there;
//   - player 2 began the frame at or left of the right bound => it ends there;
//   - player 1 began strictly left of player 2 => it ends strictly left.
// The one move made after the settling, the intro's last-frame DoCommand,
// starts from the start cells 0 and 3, where every stage leaves a cell of room
// behind each fighter and two between them, so the three still hold.
// Player 1 is never tested against the right bound nor player 2 against the
// left one: being strictly left of player 2, player 1 is inside the right
// bound whenever player 2 is, and the other way round.
#include "tools/soak/invariants.h"

#include <cstdio>

#include "scenes/stages.h"

namespace {

constexpr int32_t MAX_ROUNDS = 9;

std::string Fighter(const char* name, const PLAYER& p, int32_t startPos) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s{%s pos %d (from %d) stepDelta %d hp %d/%d hpShown %d state %d stateTime %d special %d}", name,
                  p.Name(), p.pos, startPos, p.stepDelta, p.hp, p.MaxHp(), p.hpShown, p.state, p.stateTime, p.special);
    return text;
}

void CheckFighter(const char* name, const PLAYER& p, std::vector<std::string>& out) {
    auto fail = [&](const char* rule) { out.push_back(std::string(name) + ": " + rule); };
    if (p.hp < 0 || p.hp > p.MaxHp()) fail("hp outside 0..MaxHp");
    if (p.hpShown < p.hp) fail("hpShown below hp");
    if (p.state < STATE_IDLE || p.state > STATE_KNOCKED_OUT) fail("state outside 0..10");
    if (p.special != SPECIAL_LOCKED && p.special != SPECIAL_READY && p.special != SPECIAL_SPENT)
        fail("special not 0, 1 or 255");
}

}  // namespace

std::vector<std::string> BattleViolations(const BATTLE_RECORD& battle, const FrameStart& start) {
    std::vector<std::string> out;
    const PLAYER& p1 = battle.player1;
    const PLAYER& p2 = battle.player2;
    CheckFighter("player 1", p1, out);
    CheckFighter("player 2", p2, out);

    if (battle.phase < PHASE_INTRO || battle.phase > PHASE_MATCH_END) out.push_back("phase outside 0..5");
    if (battle.wins1 < 0 || battle.wins1 > WINS_TO_WIN) out.push_back("wins1 outside 0..5");
    if (battle.wins2 < 0 || battle.wins2 > WINS_TO_WIN) out.push_back("wins2 outside 0..5");
    if (battle.round < 1 || battle.round > MAX_ROUNDS) out.push_back("round outside 1..9");
    if (battle.roundTimer < 0 || battle.roundTimer > ROUND_FRAMES) out.push_back("roundTimer outside 0..1500");

    if (p1.pos >= p2.pos) out.push_back("player 1 not strictly left of player 2");
    if (battle.stage.index < 0 || battle.stage.index >= STAGE_COUNT) {
        out.push_back("stage index outside the stage table");
        return out;
    }
    const STAGE_ROW& bounds = STAGES[battle.stage.index];
    if (battle.phaseTime == -1) {
        // A new round was set up after the steps: the start cells, inside every stage.
        if (p1.pos < bounds.left) out.push_back("player 1 starts the round left of the stage");
        if (p2.pos > bounds.right) out.push_back("player 2 starts the round right of the stage");
        return out;
    }
    if (p1.pos - start.pos1 != p1.stepDelta) out.push_back("player 1 moved by more than its recorded steps");
    if (p2.pos - start.pos2 != p2.stepDelta) out.push_back("player 2 moved by more than its recorded steps");
    if (start.pos1 >= bounds.left && p1.pos < bounds.left) out.push_back("player 1 stepped off the left of the stage");
    if (start.pos2 <= bounds.right && p2.pos > bounds.right)
        out.push_back("player 2 stepped off the right of the stage");
    return out;
}

std::string DescribeBattle(const BATTLE_RECORD& battle, const FrameStart& start) {
    char text[256];
    std::snprintf(text, sizeof text, "stage %d phase %d phaseTime %d round %d wins %d-%d roundTimer %d",
                  battle.stage.index, battle.phase, battle.phaseTime, battle.round, battle.wins1, battle.wins2,
                  battle.roundTimer);
    return std::string(text) + " " + Fighter("1P", battle.player1, start.pos1) + " " +
           Fighter("2P", battle.player2, start.pos2);
}
