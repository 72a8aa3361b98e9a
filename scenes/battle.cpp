// The battle: creates the fighters and the stage, and runs the match phase by phase.
#include "scenes/battle.h"

#include "app/keyboard.h"
#include "app/random.h"
#include "app/shell.h"
#include "assets/sound_bank.h"
#include "fighters/attack_table.h"
#include "fighters/characters.h"
#include "scenes/select.h"

std::unique_ptr<BATTLE_RECORD> BATTLE;

// The lowest and highest cell a fighter may end a frame on; every stage leaves
// the same room behind the two starting cells 0 and 3.
const STAGE_BOUNDS_ROW STAGE_BOUNDS[4] = {
    {-1, 4},  // HITOGOMI
    {-2, 5},  // STREET
    {-3, 6},  // DEFAULT
    {-4, 7},  // FOREST
};

namespace {

constexpr int32_t NO_ATTACK = -1;

constexpr int32_t INTRO_BUFFER_FROM = 170;  // presses from here on start the fight
constexpr int32_t INTRO_FRAMES = 180;
constexpr int32_t KO_FRAMES = 120;
constexpr int32_t RESULT_FRAMES = 240;  // double knock-out, time-up and match end

// A conflict that the steps of one frame cannot resolve is left as it is.
constexpr int STEP_UNDO_PASSES = 10;

using FighterFactory = std::unique_ptr<PLAYER> (*)();

template <class CHARA>
std::unique_ptr<PLAYER> Create() {
    return std::make_unique<CHARA>();
}

// By grid cell; the random cell has no class of its own.
const FighterFactory FIGHTER_BY_CELL[GRID_CELLS] = {
    Create<CHARA_MICHAEL>, Create<CHARA_ICHI>,    Create<CHARA_TAKASHI>, Create<CHARA_KENTA>,
    Create<CHARA_JOHNSON>, Create<CHARA_GARCIA>,  nullptr,               Create<CHARA_WANG>,
    Create<CHARA_LYNDEM>,  Create<CHARA_NGUYEN>,  Create<CHARA_YUKO>,    Create<CHARA_HECKLER>,
    Create<CHARA_COX>,
};

// One of the twelve character cells, each equally likely.
int32_t ResolveRandomCell(int32_t cell) {
    if (cell != RANDOM_CELL) return cell;
    const int32_t k = RandRange(0, GRID_CELLS - 2);
    return k < RANDOM_CELL ? k : k + 1;
}

void UndoOneCell(PLAYER& fighter) {
    if (fighter.stepDelta > 0) {
        fighter.pos -= 1;
        fighter.stepDelta -= 1;
    } else if (fighter.stepDelta < 0) {
        fighter.pos += 1;
        fighter.stepDelta += 1;
    }
}

void SetNoDamage() {
    BATTLE->player1->noDamage = 1;
    BATTLE->player2->noDamage = 1;
}

void LeaveToTitle() {
    scene = SCENE_TITLE;
    StopAllBgm();
}

// Intro frames 170..180: presses are buffered as commands.
void BufferIntroCommands() {
    if (BATTLE->phaseTime < INTRO_BUFFER_FROM) return;
    BATTLE->player1->ReadCommand();
    BATTLE->player2->ReadCommand();
}

// Releases the fighters and carries out what they pressed at the end of the intro.
void StartFight() {
    PLAYER& p1 = *BATTLE->player1;
    PLAYER& p2 = *BATTLE->player2;
    BATTLE->phase = PHASE_FIGHT;
    BATTLE->phaseTime = 0;
    p1.frozen = 0;
    p2.frozen = 0;
    p1.noDamage = 0;
    p2.noDamage = 0;
    p1.DoCommand();
    p2.DoCommand();
}

void CountDownRound() { BATTLE->roundTimer -= 1; }

// One row per phase: what runs before and after the fighters step, and how
// long the phase lasts before `whenOver` ends it (0: until Judge ends it).
struct PHASE_RULE {
    void (*beforeFighters)();
    void (*afterFighters)();
    int32_t length;
    void (*whenOver)();
};

const PHASE_RULE PHASE_RULES[] = {
    /* PHASE_INTRO */ {nullptr, BufferIntroCommands, INTRO_FRAMES, StartFight},
    /* PHASE_FIGHT */ {CountDownRound, Judge, 0, nullptr},
    /* PHASE_KO */ {nullptr, nullptr, KO_FRAMES, EndRound},
    /* PHASE_DOUBLE_KO */ {nullptr, nullptr, RESULT_FRAMES, EndRound},
    /* PHASE_TIME_UP */ {nullptr, nullptr, RESULT_FRAMES, EndRound},
    /* PHASE_MATCH_END */ {nullptr, nullptr, RESULT_FRAMES, LeaveToTitle},
};
static_assert(sizeof PHASE_RULES / sizeof PHASE_RULES[0] == PHASE_MATCH_END + 1, "one rule per phase");

}  // namespace

void CreateFighters(int32_t cell1P, int32_t cell2P) {
    BATTLE->player1.reset();
    BATTLE->player2.reset();
    // Both random picks come before either fighter is made, player 1's first.
    cell1P = ResolveRandomCell(cell1P);
    cell2P = ResolveRandomCell(cell2P);
    BATTLE->player1 = FIGHTER_BY_CELL[cell1P]();
    BATTLE->player2 = FIGHTER_BY_CELL[cell2P]();
}

void ChooseStage(int32_t choice) {
    if (!BATTLE->stage) BATTLE->stage = std::make_unique<STAGE>(STAGE{0});
    BATTLE->stage->index = choice == STAGE_RANDOM ? RandRange(0, STAGE_RANDOM - 1) : choice;
}

void StartMatch() {
    BATTLE->player1->Init(SIDE_1P);
    BATTLE->player2->Init(SIDE_2P);
    BATTLE->phase = PHASE_INTRO;
    BATTLE->phaseTime = -1;
    BATTLE->round = 1;
    BATTLE->wins1 = 0;
    BATTLE->wins2 = 0;
    BATTLE->roundTimer = ROUND_FRAMES;
}

void UpdateBattle() {
    const PHASE_RULE& rule = PHASE_RULES[BATTLE->phase];
    BATTLE->phaseTime += 1;
    if (rule.beforeFighters) rule.beforeFighters();
    StepFighters();
    if (rule.afterFighters) rule.afterFighters();
    if (rule.length > 0 && BATTLE->phaseTime >= rule.length) rule.whenOver();

    if (KeyEdge(KEY_R) == EDGE_PRESSED) LeaveToTitle();
}

void StepFighters() {
    PLAYER& p1 = *BATTLE->player1;
    PLAYER& p2 = *BATTLE->player2;
    p1.Update();
    p2.Update();

    // Undo this frame's steps that leave the stage or reach the other fighter;
    // player 1 is only ever tested on the left, player 2 on the right.
    const STAGE_BOUNDS_ROW& bounds = STAGE_BOUNDS[BATTLE->stage->index];
    for (int pass = 0; pass < STEP_UNDO_PASSES; ++pass) {
        if (p1.pos < bounds.left) {
            UndoOneCell(p1);
        } else if (p2.pos > bounds.right) {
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
    if (attack1 != NO_ATTACK) p2.TakeHit(attack1, p1.pos + 1, p1.pos + ATTACK_TABLE[attack1].reach);
    if (attack2 != NO_ATTACK) p1.TakeHit(attack2, p2.pos - ATTACK_TABLE[attack2].reach, p2.pos - 1);
}

void Judge() {
    PLAYER& p1 = *BATTLE->player1;
    PLAYER& p2 = *BATTLE->player2;
    if (p1.hp == 0 && p2.hp == 0) {
        BATTLE->wins1 += 1;
        BATTLE->wins2 += 1;
        BATTLE->phase = PHASE_DOUBLE_KO;
        BATTLE->phaseTime = 0;
    } else if (p1.hp == 0) {
        BATTLE->wins2 += 1;
        BATTLE->phase = PHASE_KO;
        BATTLE->phaseTime = 0;
    } else if (p2.hp == 0) {
        BATTLE->wins1 += 1;
        BATTLE->phase = PHASE_KO;
        BATTLE->phaseTime = 0;
    } else if (BATTLE->roundTimer <= 0) {
        // Each fighter's share of its own maximum, so the characters' sizes even out.
        const double share1 = static_cast<double>(p1.hp) / p1.MaxHp();
        const double share2 = static_cast<double>(p2.hp) / p2.MaxHp();
        if (share1 >= share2) BATTLE->wins1 += 1;
        if (share2 >= share1) BATTLE->wins2 += 1;
        SetNoDamage();
        BATTLE->phase = PHASE_TIME_UP;
        BATTLE->phaseTime = 0;
    }
}

void EndRound() {
    if (BATTLE->wins1 >= WINS_TO_WIN || BATTLE->wins2 >= WINS_TO_WIN) {
        BATTLE->phase = PHASE_MATCH_END;
        BATTLE->phaseTime = 0;
        SetNoDamage();
        return;
    }
    BATTLE->player1->Init(SIDE_1P);
    BATTLE->player2->Init(SIDE_2P);
    BATTLE->round += 1;
    BATTLE->phase = PHASE_INTRO;
    BATTLE->phaseTime = -1;
    BATTLE->roundTimer = ROUND_FRAMES;
}

void FreeBattle() {
    BATTLE->player1.reset();
    BATTLE->player2.reset();
    BATTLE->stage.reset();
    BATTLE.reset();
}
