// The battle: creates the fighters and the stage, and runs the match phase by phase.
#include "scenes/battle.h"

#include "app/game_state.h"
#include "assets/sound_bank.h"
#include "fighters/attack_table.h"
#include "fighters/roster.h"
#include "scenes/stages.h"
#include "scenes/title.h"

namespace {

constexpr int32_t NO_ATTACK = -1;

constexpr int32_t INTRO_BUFFER_FROM = 170;  // presses from here on start the fight
constexpr int32_t INTRO_FRAMES = 180;
constexpr int32_t KO_FRAMES = 120;
constexpr int32_t RESULT_FRAMES = 240;  // double knock-out, time-up and match end

// A conflict that the steps of one frame cannot resolve is left as it is.
constexpr int STEP_UNDO_PASSES = 10;

// One of the twelve character cells, each equally likely.
int32_t ResolveRandomCell(RANDOM& random, int32_t cell) {
    if (cell != RANDOM_CELL) return cell;
    const int32_t k = RandRange(random, 0, GRID_CELLS - 2);
    return k < RANDOM_CELL ? k : k + 1;
}

PLAYER FighterOnCell(int32_t cell) { return PLAYER(static_cast<int16_t>(CHARACTER_AT_CELL[cell])); }

void UndoOneCell(PLAYER& fighter) {
    if (fighter.stepDelta > 0) {
        fighter.pos -= 1;
        fighter.stepDelta -= 1;
    } else if (fighter.stepDelta < 0) {
        fighter.pos += 1;
        fighter.stepDelta += 1;
    }
}

void SetNoDamage(BATTLE_RECORD& battle) {
    battle.player1.noDamage = 1;
    battle.player2.noDamage = 1;
}

void StartMatch(BATTLE_RECORD& battle) {
    battle.player1.Init(SIDE_1P);
    battle.player2.Init(SIDE_2P);
    battle.phase = PHASE_INTRO;
    battle.phaseTime = -1;
    battle.round = 1;
    battle.wins1 = 0;
    battle.wins2 = 0;
    battle.roundTimer = ROUND_FRAMES;
}

void StepFighters(GAME_STATE& game) {
    BATTLE_RECORD& battle = game.battle;
    PLAYER& p1 = battle.player1;
    PLAYER& p2 = battle.player2;
    p1.Update(game.keys);
    p2.Update(game.keys);

    // Undo this frame's steps that leave the stage or reach the other fighter;
    // player 1 is only ever tested on the left, player 2 on the right.
    const STAGE_ROW& stage = STAGES[battle.stage.index];
    for (int pass = 0; pass < STEP_UNDO_PASSES; ++pass) {
        if (p1.pos < stage.left) {
            UndoOneCell(p1);
        } else if (p2.pos > stage.right) {
            UndoOneCell(p2);
        } else if (p2.pos > p1.pos) {
            break;
        } else {
            UndoOneCell(p1);
            UndoOneCell(p2);
        }
    }

    // Both announcements are taken before either lands, so a trade hits both.
    const int32_t attack1 = p1.attackId;
    const int32_t attack2 = p2.attackId;
    p1.attackId = NO_ATTACK;
    p2.attackId = NO_ATTACK;
    if (attack1 != NO_ATTACK) p2.TakeHit(attack1, p1.pos + 1, p1.pos + AttackRow(attack1).reach);
    if (attack2 != NO_ATTACK) p1.TakeHit(attack2, p2.pos - AttackRow(attack2).reach, p2.pos - 1);
}

// Intro frames 170..180: presses are buffered as commands.
void BufferIntroCommands(GAME_STATE& game) {
    BATTLE_RECORD& battle = game.battle;
    if (battle.phaseTime < INTRO_BUFFER_FROM) return;
    battle.player1.ReadCommand(game.keys);
    battle.player2.ReadCommand(game.keys);
}

// Releases the fighters and carries out what they pressed at the end of the intro.
void StartFight(GAME_STATE& game) {
    BATTLE_RECORD& battle = game.battle;
    PLAYER& p1 = battle.player1;
    PLAYER& p2 = battle.player2;
    battle.phase = PHASE_FIGHT;
    battle.phaseTime = 0;
    p1.frozen = 0;
    p2.frozen = 0;
    p1.noDamage = 0;
    p2.noDamage = 0;
    p1.DoCommand();
    p2.DoCommand();
}

void CountDownRound(GAME_STATE& game) { game.battle.roundTimer -= 1; }

void Judge(GAME_STATE& game) {
    BATTLE_RECORD& battle = game.battle;
    const PLAYER& p1 = battle.player1;
    const PLAYER& p2 = battle.player2;
    if (p1.hp == 0 && p2.hp == 0) {
        battle.wins1 += 1;
        battle.wins2 += 1;
        battle.phase = PHASE_DOUBLE_KO;
        battle.phaseTime = 0;
    } else if (p1.hp == 0) {
        battle.wins2 += 1;
        battle.phase = PHASE_KO;
        battle.phaseTime = 0;
    } else if (p2.hp == 0) {
        battle.wins1 += 1;
        battle.phase = PHASE_KO;
        battle.phaseTime = 0;
    } else if (battle.roundTimer <= 0) {
        // Each fighter's share of its own maximum, so the characters' sizes even out.
        const double share1 = static_cast<double>(p1.hp) / p1.MaxHp();
        const double share2 = static_cast<double>(p2.hp) / p2.MaxHp();
        if (share1 >= share2) battle.wins1 += 1;
        if (share2 >= share1) battle.wins2 += 1;
        SetNoDamage(battle);
        battle.phase = PHASE_TIME_UP;
        battle.phaseTime = 0;
    }
}

void EndRound(GAME_STATE& game) {
    BATTLE_RECORD& battle = game.battle;
    if (battle.wins1 >= WINS_TO_WIN || battle.wins2 >= WINS_TO_WIN) {
        battle.phase = PHASE_MATCH_END;
        battle.phaseTime = 0;
        SetNoDamage(battle);
        return;
    }
    battle.player1.Init(SIDE_1P);
    battle.player2.Init(SIDE_2P);
    battle.round += 1;
    battle.phase = PHASE_INTRO;
    battle.phaseTime = -1;
    battle.roundTimer = ROUND_FRAMES;
}

// One row per phase: what runs before and after the fighters step, and how
// long the phase lasts before `whenOver` ends it (0: until Judge ends it).
struct PHASE_RULE {
    void (*beforeFighters)(GAME_STATE&);
    void (*afterFighters)(GAME_STATE&);
    int32_t length;
    void (*whenOver)(GAME_STATE&);
};

const PHASE_RULE PHASE_RULES[] = {
    /* PHASE_INTRO */ {nullptr, BufferIntroCommands, INTRO_FRAMES, StartFight},
    /* PHASE_FIGHT */ {CountDownRound, Judge, 0, nullptr},
    /* PHASE_KO */ {nullptr, nullptr, KO_FRAMES, EndRound},
    /* PHASE_DOUBLE_KO */ {nullptr, nullptr, RESULT_FRAMES, EndRound},
    /* PHASE_TIME_UP */ {nullptr, nullptr, RESULT_FRAMES, EndRound},
    /* PHASE_MATCH_END */ {nullptr, nullptr, RESULT_FRAMES, EnterTitle},
};
static_assert(sizeof PHASE_RULES / sizeof PHASE_RULES[0] == PHASE_MATCH_END + 1, "one rule per phase");

}  // namespace

// Both random picks come before either fighter is made, player 1's first,
// then the random stage.
void SetUpMatch(GAME_STATE& game, int32_t cell1P, int32_t cell2P, int32_t stageChoice) {
    BATTLE_RECORD& battle = game.battle;
    cell1P = ResolveRandomCell(game.random, cell1P);
    cell2P = ResolveRandomCell(game.random, cell2P);
    battle.player1 = FighterOnCell(cell1P);
    battle.player2 = FighterOnCell(cell2P);
    battle.stage.index = stageChoice == STAGE_RANDOM ? RandRange(game.random, 0, STAGE_COUNT - 1) : stageChoice;
    StartMatch(battle);
}

// The music's random pick comes after the match's.
void EnterBattle(GAME_STATE& game, int32_t cell1P, int32_t cell2P, int32_t stageChoice) {
    game.scene = SCENE_BATTLE;
    SetUpMatch(game, cell1P, cell2P, stageChoice);
    StopAllBgm();
    game.music = PlayRandomBgm(game.random);
}

void UpdateBattle(GAME_STATE& game) {
    BATTLE_RECORD& battle = game.battle;
    const PHASE_RULE& rule = PHASE_RULES[battle.phase];
    battle.phaseTime += 1;
    if (rule.beforeFighters) rule.beforeFighters(game);
    StepFighters(game);
    if (rule.afterFighters) rule.afterFighters(game);
    if (rule.length > 0 && battle.phaseTime >= rule.length) rule.whenOver(game);

    if (KeyEdge(game.keys, KEY_R) == EDGE_PRESSED) EnterTitle(game);
}
