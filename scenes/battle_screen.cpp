// The battle screen: stage, fighters, hit-point bars, timer, stars, the
// announcer's texts, and the announcer's voices on their exact phase frames.
#include "scenes/battle_screen.h"

#include "app/game_state.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/stages.h"

namespace {

// Draws one battle frame from the battle record and plays the announcer's voices, changing no
// state: the stage picture, both fighters, the hit-point bars, the names, the timer and the win
// stars, then an overlay chosen from PHASE_OVERLAYS by battle.phase. Each overlay draws its
// phase's callouts and starts a voice through VoiceOn only on the one phase frame it names, so a
// voice plays once as long as phaseTime passes that value once. Player 1's bar and stars sit left
// of the middle and grow leftwards, while player 2's sit right of it and grow rightwards.
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t YELLOW = 0xFFFF00;
constexpr uint32_t GREY = 0x808080;
constexpr uint32_t GREEN = 0x80FF80;
constexpr uint32_t CYAN = 0x80FFFF;
constexpr uint32_t RED_1P = 0xFF8080;
constexpr uint32_t BLUE_2P = 0x8080FF;

// Pixels of a full bar; with two 2-pixel borders the black frame is 294 wide.
constexpr double BAR_LENGTH = 290.0;
constexpr int BAR_TOP = 100;
constexpr int BAR_BOTTOM = 135;
constexpr int BAR_BORDER = 2;

// Player 1's bar grows leftwards from its anchor, player 2's rightwards, so
// both empty towards the middle of the screen.
struct HP_BAR {
    // Left edge of the black frame; player 1's frame spans 48..342 around a bar of 50..340, and
    // player 2's spans 458..752 around 460..750.
    int frameLeft;
    int anchor;
    // -1 or +1: the direction from the anchor in which hit points are drawn.
    int grow;
    // Drawn at hpShown under the bar at hp, so any part of hpShown beyond hp shows in this darker
    // colour.
    uint32_t trailColour;
    uint32_t colour;
};

// Index 0 is player 1 and index 1 is player 2, as for STAR_ROWS.
const HP_BAR HP_BARS[2] = {
    {48, 340, -1, 0x804040, RED_1P},
    {458, 460, +1, 0x404080, BLUE_2P},
};

// Grey stars are always drawn for all five slots, and the yellow win stars are drawn over the
// first of them.
constexpr int STAR_COUNT = 5;
constexpr int STAR_STEP = 24;

struct STAR_ROW {
    int firstX;
    int step;
};

// Each row fills from the middle of the screen outwards.
const STAR_ROW STAR_ROWS[2] = {{320, -STAR_STEP}, {456, +STAR_STEP}};

// DrawTimer rounds partial seconds up, so the last frames of a round still show 1.
constexpr int32_t FRAMES_PER_SECOND = 60;
// Both sides on four wins means the coming round can end the match.
constexpr int32_t FINAL_ROUND_WINS = 4;

// A text of the announcer: drawn formatted (KitDrawText) or verbatim with a
// black edge (KitDrawString), always in font80.
enum class PEN { TEXT, STRING };

// One fixed announcer text; pen chooses how Draw puts it on screen.
struct CALLOUT {
    PEN pen;
    int x, y;
    uint32_t colour;
    const char* text;
};

// Intro texts shown for phase frames [from, to).
struct TIMED_CALLOUT {
    int32_t from, to;
    CALLOUT callout;
};

// The round call shows on intro phase frames 0..59.
constexpr int32_t ROUND_CALL_FROM = 0;
constexpr int32_t ROUND_CALL_TO = 60;
constexpr int32_t ROUND_VOICE_FRAME = 0;
constexpr int32_t FIGHT_VOICE_FRAME = 140;
constexpr int32_t RESULT_VOICE_FRAME = 0;

const CALLOUT FINAL_ROUND_CALL[] = {
    {PEN::STRING, 180, 200, GREEN, "FINAL"},
    {PEN::STRING, 180, 300, GREEN, "ROUND"},
};

// READY shows on phase frames 90..129 and FIGHT! on 140..179, the latter alongside the fight voice
// on frame 140.
const TIMED_CALLOUT INTRO_CALLS[] = {
    {90, 130, {PEN::TEXT, 185, 250, WHITE, "READY"}},
    {140, 180, {PEN::TEXT, 150, 250, YELLOW, "FIGHT!"}},
};

const CALLOUT PERFECT_CALL = {PEN::STRING, 95, 250, YELLOW, "PERFECT"};
const CALLOUT KO_CALL = {PEN::STRING, 270, 250, WHITE, "K.O."};
const CALLOUT DOUBLE_KO_CALL[] = {
    {PEN::STRING, 140, 200, GREEN, "DOUBLE"},
    {PEN::STRING, 270, 300, GREEN, "K.O."},
};
const CALLOUT TIME_UP_CALL = {PEN::STRING, 120, 250, CYAN, "TIME UP"};
const CALLOUT DRAW_CALL = {PEN::STRING, 225, 250, GREEN, "DRAW"};
const CALLOUT RED_WIN_CALL = {PEN::STRING, 120, 250, RED_1P, "RED WIN"};
const CALLOUT BLUE_WIN_CALL = {PEN::STRING, 80, 250, BLUE_2P, "BLUE WIN"};

// The TEXT pen passes the callout's text as an argument to "%s", so no text is read as a format.
void Draw(const CALLOUT& c) {
    if (c.pen == PEN::TEXT)
        KitDrawText(c.x, c.y, c.colour, font80, "%s", c.text);
    else
        KitDrawString(c.x, c.y, c.text, c.colour, font80, BLACK, 0);
}

// Each voice plays on one phase frame only, so it is heard once.
void VoiceOn(const BATTLE_RECORD& battle, int32_t frame, int slot) {
    // Nothing plays on any other frame, including when phaseTime skips past the frame.
    if (battle.phaseTime == frame) PlaySoundEffect(slot);
}

// Scales hit points to pixels and truncates, e.g. 60 of 120 gives 0.5 * 290 = 145.
int32_t BarLength(int32_t value, int32_t maximum) {
    return static_cast<int32_t>(value / static_cast<double>(maximum) * BAR_LENGTH);
}

// Orders the two edges for KitFillBox: player 1 with length 145 fills 195..340, player 2 fills
// 460..605.
void DrawBarSpan(const HP_BAR& bar, int32_t length, uint32_t colour) {
    const int end = bar.anchor + bar.grow * length;
    const int left = bar.grow < 0 ? end : bar.anchor;
    const int right = bar.grow < 0 ? bar.anchor : end;
    KitFillBox(left, BAR_TOP, right, BAR_BOTTOM, colour, KIT_FILLED);
}

// Frame first, then the trail, then the current bar over it; the trail is therefore visible only
// while hpShown is above hp.
void DrawBar(const HP_BAR& bar, const PLAYER& fighter) {
    const int frameWidth = static_cast<int>(BAR_LENGTH) + 2 * BAR_BORDER;
    KitFillBox(bar.frameLeft, BAR_TOP - BAR_BORDER, bar.frameLeft + frameWidth, BAR_BOTTOM + BAR_BORDER, BLACK,
               KIT_FILLED);
    DrawBarSpan(bar, BarLength(fighter.hpShown, fighter.MaxHp()), bar.trailColour);
    DrawBarSpan(bar, BarLength(fighter.hp, fighter.MaxHp()), bar.colour);
}

void DrawTimer(const BATTLE_RECORD& battle) {
    // Rounds up: 1500 frames show 25, 601 show 11 and 600 show 10.
    const int32_t seconds = (battle.roundTimer + FRAMES_PER_SECOND - 1) / FRAMES_PER_SECOND;
    const int x = seconds >= 10 ? 357 : 380;  // one digit moves right
    // Turns red from 10 seconds down.
    const uint32_t colour = seconds >= 11 ? WHITE : RED;
    KitDrawText(x, 90, colour, font40, "%d", seconds);
}

void DrawStars(const STAR_ROW& row, int count, uint32_t colour) {
    for (int i = 0; i < count; ++i) KitDrawText(row.firstX + row.step * i, 140, colour, font20, "★");
}

bool FinalRound(const BATTLE_RECORD& battle) {
    return battle.wins1 == FINAL_ROUND_WINS && battle.wins2 == FINAL_ROUND_WINS;
}

bool AtFullHp(const PLAYER& fighter) { return fighter.hp == fighter.MaxHp(); }

double HpShare(const PLAYER& fighter) { return static_cast<double>(fighter.hp) / fighter.MaxHp(); }

void DrawIntro(const BATTLE_RECORD& battle) {
    const int32_t t = battle.phaseTime;
    if (t >= ROUND_CALL_FROM && t < ROUND_CALL_TO) {
        if (FinalRound(battle)) {
            for (const CALLOUT& c : FINAL_ROUND_CALL) Draw(c);
        } else {
            KitDrawText(120, 250, WHITE, font80, "ROUND %d", battle.round);
        }
    }
    for (const TIMED_CALLOUT& call : INTRO_CALLS)
        if (t >= call.from && t < call.to) Draw(call.callout);
    // The round voice is SE_FINAL_ROUND offset by the round number, e.g. round 2 plays
    // SE_FINAL_ROUND + 2; the final round plays SE_FINAL_ROUND itself.
    VoiceOn(battle, ROUND_VOICE_FRAME, FinalRound(battle) ? SE_FINAL_ROUND : SE_FINAL_ROUND + battle.round);
    VoiceOn(battle, FIGHT_VOICE_FRAME, SE_FIGHT);
}

void DrawKnockOut(const BATTLE_RECORD& battle) {
    // The fighter still standing lost nothing.
    const bool perfect = AtFullHp(battle.player1) || AtFullHp(battle.player2);
    Draw(perfect ? PERFECT_CALL : KO_CALL);
    VoiceOn(battle, RESULT_VOICE_FRAME, perfect ? SE_PERFECT : SE_KO);
}

void DrawDoubleKnockOut(const BATTLE_RECORD& battle) {
    for (const CALLOUT& c : DOUBLE_KO_CALL) Draw(c);
    VoiceOn(battle, RESULT_VOICE_FRAME, SE_DOUBLE_KO);
}

void DrawTimeUp(const BATTLE_RECORD& battle) {
    Draw(TIME_UP_CALL);
    VoiceOn(battle, RESULT_VOICE_FRAME, SE_TIME_UP);
    // The share that won the round is red; equal shares are both red.
    const double share1 = HpShare(battle.player1);
    const double share2 = HpShare(battle.player2);
    // Truncated percentages, e.g. 45 of 120 gives 0.375 and shows 37.
    const int32_t percent1 = static_cast<int32_t>(share1 * 100.0);
    const int32_t percent2 = static_cast<int32_t>(share2 * 100.0);
    // The >= comparisons match Judge's, so the round's winner, or both on equal shares, is red;
    // the "%3d" pads player 1's number to three places.
    KitDrawText(240, 175, share1 >= share2 ? RED : WHITE, font20, "%3d %%", percent1);
    KitDrawText(460, 175, share2 >= share1 ? RED : WHITE, font20, "%d %%", percent2);
}

void DrawMatchEnd(const BATTLE_RECORD& battle) {
    const bool won1 = battle.wins1 >= WINS_TO_WIN;
    const bool won2 = battle.wins2 >= WINS_TO_WIN;
    // Both reach five wins in the same round only through a double knock-out or equal shares at
    // time-up; the draw has no voice.
    if (won1 && won2) {
        Draw(DRAW_CALL);
    } else if (won1) {
        Draw(RED_WIN_CALL);
        VoiceOn(battle, RESULT_VOICE_FRAME, SE_RED_WIN);
    } else if (won2) {
        Draw(BLUE_WIN_CALL);
        VoiceOn(battle, RESULT_VOICE_FRAME, SE_BLUE_WIN);
    }
}

// The texts and voices of each phase; the fight shows none.
void (*const PHASE_OVERLAYS[])(const BATTLE_RECORD&) = {
    /* PHASE_INTRO */ DrawIntro,
    /* PHASE_FIGHT */ nullptr,
    /* PHASE_KO */ DrawKnockOut,
    /* PHASE_DOUBLE_KO */ DrawDoubleKnockOut,
    /* PHASE_TIME_UP */ DrawTimeUp,
    /* PHASE_MATCH_END */ DrawMatchEnd,
};
// Keeps the overlay table indexable by every phase value.
static_assert(sizeof PHASE_OVERLAYS / sizeof PHASE_OVERLAYS[0] == PHASE_MATCH_END + 1, "one entry per phase");

}  // namespace

// Draws back to front, so later elements cover earlier ones.
void DrawBattle(const GAME_STATE& game) {
    const BATTLE_RECORD& battle = game.battle;
    const PLAYER& p1 = battle.player1;
    const PLAYER& p2 = battle.player2;

    const int32_t stage = battle.stage.index;
    // A stage index outside the table draws no background.
    if (stage >= 0 && stage < STAGE_COUNT) KitDrawImage(0, 75, BG_IMAGES[stage], KIT_TRANSPARENT);

    // Each Draw leaves the tint and blend plain again for what follows.
    p1.Draw(game.frameCount);
    p2.Draw(game.frameCount);

    DrawBar(HP_BARS[0], p1);
    DrawBar(HP_BARS[1], p2);

    KitDrawText(50, 140, 0xFFB0B0, font16, "%s", p1.Name());
    // "%10s" right-aligns player 2's name within ten characters.
    KitDrawText(590, 140, 0xB0B0FF, font16, "%10s", p2.Name());

    DrawTimer(battle);

    DrawStars(STAR_ROWS[0], STAR_COUNT, GREY);
    DrawStars(STAR_ROWS[1], STAR_COUNT, GREY);
    DrawStars(STAR_ROWS[0], battle.wins1, YELLOW);
    DrawStars(STAR_ROWS[1], battle.wins2, YELLOW);

    // The fight phase's entry is null, so nothing is drawn over the fight.
    if (void (*overlay)(const BATTLE_RECORD&) = PHASE_OVERLAYS[battle.phase]) overlay(battle);
}
