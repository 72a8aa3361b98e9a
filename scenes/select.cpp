// Character and stage select: both players pick a grid cell, then player 1 a stage.
#include "scenes/select.h"

#include "app/game_state.h"
#include "app/screen.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "fighters/side_look.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/title.h"

namespace {

// The keys and the fields of one player's choice in the character phase.
struct CHOOSER {
    // Runs the select scene as two phases kept in game.select. In the character phase each
    // CHOOSERS row moves its player's cursor round the grid with wraparound and locks it on its
    // decide key; once both are locked the phase turns to the stage choice, where player 1's keys
    // move stageCursor over the stages and the random row, and the decide key calls EnterBattle
    // with both cursors and that row. EnterSelect clears only the decisions, so the cursors keep
    // their last cells. Drawing reads the same record plus game.frameCount for the blinking arrows
    // and cycling previews, and R returns to the title from either phase.
    int leftKey, rightKey, decideKey;
    int32_t SELECT_MENU_RECORD::*cursor;
    int32_t SELECT_MENU_RECORD::*decided;
};

// Pointers to members let one UpdateChooser serve both players through their own keys and fields.
const CHOOSER CHOOSERS[] = {
    {KEY_A, KEY_D, KEY_W, &SELECT_MENU_RECORD::cursor1P, &SELECT_MENU_RECORD::decided1P},
    {KEY_LEFT, KEY_RIGHT, KEY_UP, &SELECT_MENU_RECORD::cursor2P, &SELECT_MENU_RECORD::decided2P},
};

// Also the random cell's name, and its first character is that cell's grid letter.
constexpr const char* RANDOM_NAME = "???";

// Stepping back by size - 1 keeps the modulo of a negative number out of the way.
int32_t Previous(int32_t value, int32_t size) { return (value + size - 1) % size; }
// Wraps at the end, e.g. Next(11, 12) is 0 and Previous(0, 12) is 11.
int32_t Next(int32_t value, int32_t size) { return (value + 1) % size; }

// A decided player's keys are ignored; left and right on the same frame cancel out with two cursor
// sounds, and a decide on that frame locks the cell already moved to.
void UpdateChooser(const CHOOSER& c, SELECT_MENU_RECORD& menu, const KEYBOARD& keys) {
    if (menu.*c.decided) return;
    if (KeyEdge(keys, c.leftKey) == EDGE_PRESSED) {
        menu.*c.cursor = Previous(menu.*c.cursor, GRID_CELLS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (KeyEdge(keys, c.rightKey) == EDGE_PRESSED) {
        menu.*c.cursor = Next(menu.*c.cursor, GRID_CELLS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (KeyEdge(keys, c.decideKey) == EDGE_PRESSED) {
        menu.*c.decided = 1;
        PlaySoundEffect(SE_DECIDE);
    }
}

// Uses player 1's keys only; wrapping over STAGE_ROWS includes the random row, which EnterBattle
// resolves.
void UpdateStageChoice(GAME_STATE& game) {
    SELECT_MENU_RECORD& menu = game.select;
    if (KeyEdge(game.keys, KEY_A) == EDGE_PRESSED) {
        menu.stageCursor = Previous(menu.stageCursor, STAGE_ROWS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (KeyEdge(game.keys, KEY_D) == EDGE_PRESSED) {
        menu.stageCursor = Next(menu.stageCursor, STAGE_ROWS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (KeyEdge(game.keys, KEY_W) == EDGE_PRESSED) {
        PlaySoundEffect(SE_DECIDE);
        EnterBattle(game, menu.cursor1P, menu.cursor2P, menu.stageCursor);
    }
}

// Drawing.

// The arrows are hidden for the first 30 frames of every 90.
constexpr uint32_t BLINK_FRAMES = 30;
// frameCount / 30 % 3 is 0 on frames 0..29 of each 90, when the arrows are hidden.
constexpr uint32_t BLINK_PERIODS = 3;
// Each preview picture shows for 60 frames: jaku, kyou, hissatsu in turn.
constexpr uint32_t PREVIEW_FRAMES = 60;

// Player colours match the battle screen's bars.
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED_1P = 0xFF8080;
constexpr uint32_t BLUE_2P = 0x8080FF;

// Cell i's outline runs from 12 + 60i to 68 + 60i, leaving a 4-pixel gap to the next.
constexpr int CELL_WIDTH = 60;
constexpr int GRID_LEFT = 12;
constexpr int GRID_BOX = 56;     // each cell's outline
constexpr int LETTER_INSET = 6;  // from the outline's corner to its letter's
static_assert(GRID_LEFT + CELL_WIDTH * (GRID_CELLS - 1) + GRID_BOX <= SCREEN_WIDTH, "the select grid fits the screen");

// Shown on frames 30..89 of every 90.
bool ArrowsShown(uint32_t frameCount) { return (frameCount / BLINK_FRAMES) % BLINK_PERIODS != 0; }

// The random cell has NO_CHARACTER, so it gets RANDOM_NAME instead of a roster entry.
const char* CellName(int32_t cell) {
    const int32_t character = CHARACTER_AT_CELL[cell];
    return character == NO_CHARACTER ? RANDOM_NAME : ROSTER[character].character->name;
}

char CellLetter(int32_t cell) {
    const int32_t character = CHARACTER_AT_CELL[cell];
    return character == NO_CHARACTER ? RANDOM_NAME[0] : ROSTER[character].letter;
}

// STAGE_RANDOM is one past the last stage, so it must be tested before indexing STAGES.
const char* StageName(int32_t row) { return row == STAGE_RANDOM ? RANDOM_NAME : STAGES[row].name; }

// The character under a cursor in its turn of jaku, kyou and hissatsu; the
// random cell shows none.
void DrawPreview(int32_t cell, int period, bool player1) {
    // The random cell has no roster entry to preview.
    const int32_t character = CHARACTER_AT_CELL[cell];
    if (character == NO_CHARACTER) return;
    const PREVIEW& preview = ROSTER[character].previews[period];
    const int32_t handle = IMAGE_BANK[PREVIEW_SLOTS[character][period]];
    // Player 2's picture is mirrored so it faces player 1's.
    if (player1)
        KitDrawImage(preview.x1P, preview.y1P, handle, KIT_TRANSPARENT);
    else
        KitDrawImageMirrored(preview.x2P, preview.y2P, handle, KIT_TRANSPARENT);
}

void DrawCharaPhase(const GAME_STATE& game) {
    const SELECT_MENU_RECORD& menu = game.select;
    // Changes every 60 frames, e.g. frame 130 gives period 2.
    const int period = static_cast<int>((game.frameCount / PREVIEW_FRAMES) % PREVIEW_PERIODS);

    KitDrawText(10, 85, WHITE, font20, "CHARACTER SELECT");

    // Subtracting a cyan- or yellow-tinted picture from white leaves red or blue.
    KitSetBlend(KIT_BLEND_SUBTRACT, KIT_BLEND_FULL);
    ApplyTint(TINT_1P);
    DrawPreview(menu.cursor1P, period, true);
    ApplyTint(TINT_2P);
    DrawPreview(menu.cursor2P, period, false);
    ApplyTint(TINT_NONE);
    // Back to plain blending so the texts after the previews draw normally.
    KitSetBlend(KIT_BLEND_PLAIN, KIT_BLEND_FULL);

    // A name turns to its player's colour once decided.
    KitDrawText(50, 140, menu.decided1P ? RED_1P : WHITE, font40, "%s", CellName(menu.cursor1P));
    KitDrawText(450, 140, menu.decided2P ? BLUE_2P : WHITE, font40, "%s", CellName(menu.cursor2P));

    for (int i = 0; i < GRID_CELLS; ++i)
        KitFillBox(GRID_LEFT + CELL_WIDTH * i, 392, GRID_LEFT + GRID_BOX + CELL_WIDTH * i, 448, BLACK, KIT_OUTLINE);
    for (int i = 0; i < GRID_CELLS; ++i)
        KitDrawText(GRID_LEFT + LETTER_INSET + CELL_WIDTH * i, 396, WHITE, font40, "%c", CellLetter(i));

    // Each marker sits 17 pixels into its cursor's cell, 1P above the grid and 2P below it.
    KitDrawText(CELL_WIDTH * menu.cursor1P + 17, 372, RED_1P, font20, "1P");
    KitDrawText(CELL_WIDTH * menu.cursor2P + 17, 442, BLUE_2P, font20, "2P");

    if (ArrowsShown(game.frameCount)) {
        KitDrawText(48, 336, WHITE, font40, "←");
        KitDrawText(708, 456, WHITE, font40, "→");
    }
}

void DrawStagePhase(const GAME_STATE& game) {
    const SELECT_MENU_RECORD& menu = game.select;
    // The random row has no picture, so only the background stays.
    if (menu.stageCursor < STAGE_COUNT) KitDrawImage(0, 75, BG_IMAGES[menu.stageCursor], KIT_TRANSPARENT);
    KitDrawText(10, 85, WHITE, font20, "STAGE SELECT");
    KitDrawText(10, 270, WHITE, font40, "%s", StageName(menu.stageCursor));
    if (ArrowsShown(game.frameCount)) {
        KitDrawText(10, 210, WHITE, font40, "←");
        KitDrawText(10, 330, WHITE, font40, "→");
    }
}

}  // namespace

// The cursors and stage cursor are left as they were.
void EnterSelect(GAME_STATE& game) {
    game.select.phase = SELECT_PHASE_CHARA;
    game.select.decided2P = 0;
    game.select.decided1P = 0;
    game.scene = SCENE_SELECT;
    game.music = PlayMenuBgm();
}

void UpdateSelect(GAME_STATE& game) {
    SELECT_MENU_RECORD& menu = game.select;
    if (menu.phase == SELECT_PHASE_CHARA) {
        for (const CHOOSER& c : CHOOSERS) UpdateChooser(c, menu, game.keys);
        // The phase changes only after both choosers ran, so the decide press of this frame cannot
        // also start the battle through the stage keys.
        if (menu.decided1P && menu.decided2P) menu.phase = SELECT_PHASE_STAGE;
    } else {
        UpdateStageChoice(game);
    }

    // Checked after the phase's update, so R still leads to the title on a frame that entered the
    // battle.
    if (KeyEdge(game.keys, KEY_R) == EDGE_PRESSED) EnterTitle(game);
}

// The phase alone picks the drawing; the stage phase shows no characters.
void DrawSelect(const GAME_STATE& game) {
    if (game.select.phase == SELECT_PHASE_CHARA)
        DrawCharaPhase(game);
    else
        DrawStagePhase(game);
}
