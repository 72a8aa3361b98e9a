// Character and stage select: both players pick a grid cell, then player 1 a stage.
#include "scenes/select.h"

#include "app/keyboard.h"
#include "app/shell.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "fighters/side_look.h"
#include "platform/kit.h"
#include "scenes/battle.h"

std::unique_ptr<SELECT_MENU_RECORD> SELECT_MENU;

const char GRID_LETTERS[GRID_CELLS + 1] = "MITKJG?WLNYHC";

const char CHARA_NAMES[GRID_CELLS][10] = {
    "MICHAEL", "ICHI", "TAKASHI", "KENTA", "JOHNSON", "GARCIA", "???",
    "WANG",    "LYNDEM", "NGUYEN", "YUKO", "HECKLER", "COX",
};

const char STAGE_NAMES[STAGE_ROWS][10] = {"HITOGOMI", "STREET", "DEFAULT", "FOREST", "???"};

namespace {

// The keys and the fields of one player's choice in the character phase.
struct CHOOSER {
    int leftKey, rightKey, decideKey;
    int32_t SELECT_MENU_RECORD::*cursor;
    int32_t SELECT_MENU_RECORD::*decided;
};

const CHOOSER CHOOSERS[] = {
    {KEY_A, KEY_D, KEY_W, &SELECT_MENU_RECORD::cursor1P, &SELECT_MENU_RECORD::decided1P},
    {KEY_LEFT, KEY_RIGHT, KEY_UP, &SELECT_MENU_RECORD::cursor2P, &SELECT_MENU_RECORD::decided2P},
};

bool Pressed(int key) { return KeyEdge(key) == EDGE_PRESSED; }

// Stepping back by size - 1 keeps the modulo of a negative number out of the way.
int32_t Previous(int32_t value, int32_t size) { return (value + size - 1) % size; }
int32_t Next(int32_t value, int32_t size) { return (value + 1) % size; }

void UpdateChooser(const CHOOSER& c) {
    SELECT_MENU_RECORD& menu = *SELECT_MENU;
    if (menu.*c.decided) return;
    if (Pressed(c.leftKey)) {
        menu.*c.cursor = Previous(menu.*c.cursor, GRID_CELLS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (Pressed(c.rightKey)) {
        menu.*c.cursor = Next(menu.*c.cursor, GRID_CELLS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (Pressed(c.decideKey)) {
        menu.*c.decided = 1;
        PlaySoundEffect(SE_DECIDE);
    }
}

void StartBattle() {
    scene = SCENE_BATTLE;
    CreateFighters(SELECT_MENU->cursor1P, SELECT_MENU->cursor2P);
    ChooseStage(SELECT_MENU->stageCursor);
    StartMatch();
    PlaySoundEffect(SE_DECIDE);
    StopAllBgm();
    PlayRandomBgm();
}

void UpdateStageChoice() {
    SELECT_MENU_RECORD& menu = *SELECT_MENU;
    if (Pressed(KEY_A)) {
        menu.stageCursor = Previous(menu.stageCursor, STAGE_ROWS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (Pressed(KEY_D)) {
        menu.stageCursor = Next(menu.stageCursor, STAGE_ROWS);
        PlaySoundEffect(SE_CURSOR);
    }
    if (Pressed(KEY_W)) StartBattle();
}

// Drawing.

// The arrows are hidden for the first 30 frames of every 90.
constexpr uint32_t BLINK_FRAMES = 30;
constexpr uint32_t BLINK_PERIODS = 3;
// Each preview picture shows for 60 frames: jaku, kyou, hissatsu in turn.
constexpr uint32_t PREVIEW_FRAMES = 60;
constexpr int PREVIEW_PERIODS = 3;

constexpr int32_t NO_PREVIEW = -1;

struct PREVIEW {
    int32_t slot;
    int x1P, y1P;  // drawn plain
    int x2P, y2P;  // drawn mirrored
};

const PREVIEW PREVIEWS[GRID_CELLS][PREVIEW_PERIODS] = {
    {{74, 115, 165, 535, 165}, {76, 115, 165, 535, 165}, {79, 115, 165, 535, 165}},
    {{18, 115, 15, 535, 15}, {63, 115, 165, 385, 165}, {65, 40, 90, 460, 90}},
    {{12, 115, 165, 535, 165}, {14, 115, 165, 385, 165}, {16, 115, 165, 385, 165}},
    {{12, 115, 165, 535, 165}, {14, 115, 165, 385, 165}, {18, 115, 15, 535, 15}},
    {{12, 115, 165, 535, 165}, {21, 115, 165, 385, 165}, {23, 115, 15, 535, 15}},
    {{26, 115, 165, 535, 165}, {28, 115, 165, 385, 165}, {30, 115, 165, 535, 165}},
    {{NO_PREVIEW, 0, 0, 0, 0}, {NO_PREVIEW, 0, 0, 0, 0}, {NO_PREVIEW, 0, 0, 0, 0}},
    {{34, 115, 165, 535, 165}, {35, 115, 165, 385, 165}, {36, 115, 165, 535, 165}},
    {{38, 115, 165, 535, 165}, {40, 115, 165, 385, 165}, {42, 115, 165, 385, 165}},
    {{44, 115, 165, 535, 165}, {46, 115, 165, 535, 165}, {48, 115, 15, 535, 15}},
    {{52, 115, 165, 535, 165}, {54, 115, 165, 535, 165}, {16, 115, 165, 385, 165}},
    {{57, 115, 165, 535, 165}, {59, 115, 165, 535, 165}, {61, 115, 15, 535, 15}},
    {{38, 115, 165, 535, 165}, {68, 115, 165, 535, 165}, {71, 115, 165, 535, 165}},
};

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED_1P = 0xFF8080;
constexpr uint32_t BLUE_2P = 0x8080FF;

constexpr int CELL_WIDTH = 60;

bool ArrowsShown() { return (frameCount / BLINK_FRAMES) % BLINK_PERIODS != 0; }

void DrawCharaPhase() {
    const SELECT_MENU_RECORD& menu = *SELECT_MENU;
    const int period = static_cast<int>((frameCount / PREVIEW_FRAMES) % PREVIEW_PERIODS);

    KitDrawText(10, 85, WHITE, font20, "CHARACTER SELECT");

    // Subtracting a cyan- or yellow-tinted picture from white leaves red or blue.
    KitSetBlend(KIT_BLEND_SUBTRACT, KIT_BLEND_FULL);
    ApplyTint(TINT_1P);
    const PREVIEW& preview1P = PREVIEWS[menu.cursor1P][period];
    if (preview1P.slot != NO_PREVIEW)
        KitDrawImage(preview1P.x1P, preview1P.y1P, IMAGE_BANK[preview1P.slot], KIT_TRANSPARENT);
    ApplyTint(TINT_2P);
    const PREVIEW& preview2P = PREVIEWS[menu.cursor2P][period];
    if (preview2P.slot != NO_PREVIEW)
        KitDrawImageMirrored(preview2P.x2P, preview2P.y2P, IMAGE_BANK[preview2P.slot], KIT_TRANSPARENT);
    ApplyTint(TINT_NONE);
    KitSetBlend(KIT_BLEND_PLAIN, KIT_BLEND_FULL);

    KitDrawText(50, 140, menu.decided1P ? RED_1P : WHITE, font40, "%s", CHARA_NAMES[menu.cursor1P]);
    KitDrawText(450, 140, menu.decided2P ? BLUE_2P : WHITE, font40, "%s", CHARA_NAMES[menu.cursor2P]);

    for (int i = 0; i < GRID_CELLS; ++i)
        KitFillBox(12 + CELL_WIDTH * i, 392, 68 + CELL_WIDTH * i, 448, BLACK, KIT_OUTLINE);
    for (int i = 0; i < GRID_CELLS; ++i)
        KitDrawText(18 + CELL_WIDTH * i, 396, WHITE, font40, "%c", GRID_LETTERS[i]);

    KitDrawText(CELL_WIDTH * menu.cursor1P + 17, 372, RED_1P, font20, "1P");
    KitDrawText(CELL_WIDTH * menu.cursor2P + 17, 442, BLUE_2P, font20, "2P");

    if (ArrowsShown()) {
        KitDrawText(48, 336, WHITE, font40, "←");
        KitDrawText(708, 456, WHITE, font40, "→");
    }
}

void DrawStagePhase() {
    const SELECT_MENU_RECORD& menu = *SELECT_MENU;
    if (menu.stageCursor < STAGE_COUNT) KitDrawImage(0, 75, BG_IMAGES[menu.stageCursor], KIT_TRANSPARENT);
    KitDrawText(10, 85, WHITE, font20, "STAGE SELECT");
    KitDrawText(10, 270, WHITE, font40, "%s", STAGE_NAMES[menu.stageCursor]);
    if (ArrowsShown()) {
        KitDrawText(10, 210, WHITE, font40, "←");
        KitDrawText(10, 330, WHITE, font40, "→");
    }
}

}  // namespace

void UpdateSelect() {
    if (SELECT_MENU->phase == SELECT_PHASE_CHARA) {
        for (const CHOOSER& c : CHOOSERS) UpdateChooser(c);
        if (SELECT_MENU->decided1P && SELECT_MENU->decided2P) SELECT_MENU->phase = SELECT_PHASE_STAGE;
    } else {
        UpdateStageChoice();
    }

    if (Pressed(KEY_R)) {
        scene = SCENE_TITLE;
        StopAllBgm();
    }
}

void DrawSelect() {
    if (SELECT_MENU->phase == SELECT_PHASE_CHARA)
        DrawCharaPhase();
    else
        DrawStagePhase();
}
