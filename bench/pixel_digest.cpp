// A digest of the framebuffer after many drawings: every picture plain,
// tinted and subtracted, mirrored and clipped; boxes; every text of the
// game in every font; and whole frames of a played match. A change made for
// speed must leave every line of its output as it was.
//
//   drumash-bench-digest        (run in the data folder)
#include <cstdio>
#include <cstring>

#include "app/game_state.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "bench/bench_game.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "scenes/battle.h"
#include "scenes/battle_screen.h"
#include "scenes/select.h"
#include "scenes/title.h"

namespace {

// The 64-bit FNV-1a offset basis and prime, applied to whole 32-bit pixels rather than bytes, so a
// change to any one pixel changes the result.
uint64_t Digest() {
    const uint32_t* pixels = KitFramebuffer();
    uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < 800 * 600; ++i) hash = (hash ^ pixels[i]) * 1099511628211ull;
    return hash;
}

// A ground with every channel value in it, so that every subtraction shows.
void PaintGradient() {
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; x += 4) {
            // Red follows x, green follows y and blue is the low byte of x + y, drawn in strips
            // four pixels wide: at (400, 300) that is 127, 127 and 188.
            uint32_t colour = uint32_t((x * 255 / 800) << 16 | (y * 255 / 600) << 8 | ((x + y) & 0xFF));
            KitFillBox(x, y, x + 4, y + 1, colour, 1);
        }
}

// Each look is passed as it stands to KitSetBlend (blend, parameter) and KitSetTint (r, g, b).
struct Look {
    const char* name;
    int blend, parameter, r, g, b;
};
const Look LOOKS[] = {
    {"plain", 0, 255, 255, 255, 255}, {"tinted", 0, 255, 130, 200, 90},  {"sub-1P", 3, 255, 0, 255, 255},
    {"sub-2P", 3, 255, 255, 255, 0},  {"sub-odd", 3, 255, 200, 100, 50}, {"sub-half", 3, 128, 200, 100, 255},
};

struct Place {
    int x, y;
};
// One place fully inside, one past the top-left corner and one near the bottom-right, so the
// pictures are also drawn clipped.
const Place PLACES[] = {{200, 150}, {-37, -20}, {700, 500}};

void Pictures() {
    // The number printed for a picture is its position in this list: bank pictures first, then the
    // backgrounds.
    std::vector<int> handles(IMAGE_BANK.begin(), IMAGE_BANK.begin() + PICTURE_FILE_COUNT);
    handles.insert(handles.end(), BG_IMAGES.begin(), BG_IMAGES.end());
    PaintGradient();
    // The gradient is copied once, and each drawing begins from this copy, so no result depends on
    // the drawing before it.
    const std::vector<uint32_t> ground(KitFramebuffer(), KitFramebuffer() + 800 * 600);
    for (size_t i = 0; i < handles.size(); ++i)
        for (const Look& look : LOOKS) {
            uint64_t combined = 0;
            for (const Place& at : PLACES)
                for (bool mirrored : {false, true}) {
                    std::memcpy(const_cast<uint32_t*>(KitFramebuffer()), ground.data(), ground.size() * 4);
                    KitSetBlend(look.blend, look.parameter);
                    KitSetTint(look.r, look.g, look.b);
                    if (mirrored)
                        KitDrawImageMirrored(at.x, at.y, handles[i], 1);
                    else
                        KitDrawImage(at.x, at.y, handles[i], 1);
                    // Six drawings per line (three places, plain and mirrored), folded in order,
                    // so swapping any two of them also changes the line.
                    combined = combined * 31 + Digest();
                }
            std::printf("picture %zu %s %016llx\n", i, look.name, (unsigned long long)combined);
        }
    // Blend and tint are put back to plain so that the later sections draw unaltered.
    KitSetBlend(0, 255);
    KitSetTint(255, 255, 255);
}

void Boxes() {
    // Besides ordinary boxes, the list holds boxes partly off screen, the whole screen, one with
    // zero width and one whose right edge lies left of its left edge.
    const int boxes[][4] = {{10, 20, 13, 22}, {-5, -7, 2, 3},     {795, 590, 900, 700}, {-10, 100, 810, 101},
                            {5, 5, 5, 10},    {12, 392, 68, 448}, {0, 0, 800, 600},     {340, 100, 50, 135}};
    for (int filled : {1, 0}) {
        PaintGradient();
        // The colour is varied by the left edge, so boxes that overlap stay distinguishable.
        for (const auto& b : boxes) KitFillBox(b[0], b[1], b[2], b[3], 0xABCDEF ^ uint32_t(b[0] * 977), filled);
        std::printf("boxes filled=%d %016llx\n", filled, (unsigned long long)Digest());
    }
}

void Texts() {
    // Includes three UTF-8 escape sequences, the game's screen texts and some strings with leading
    // spaces.
    const char* texts[] = {"ROUND 9",      "FINAL",        "READY",        "FIGHT!",
                           "PERFECT",      "K.O.",         "DOUBLE",       "TIME UP",
                           " 50 %",        "DRAW",         "RED WIN",      "BLUE WIN",
                           "\xe2\x98\x85", "\xe2\x86\x90", "\xe2\x86\x92", "CHARACTER SELECT",
                           "   HECKLER",   "Version2.21",  "25",           "?MIT"};
    const int fonts[] = {font16, font20, font40, font80};
    const Place places[] = {{120, 250}, {-30, -10}, {760, 570}};
    for (int f = 0; f < 4; ++f)
        for (const char* text : texts) {
            PaintGradient();
            for (const Place& at : places) {
                // Each place takes both text calls, the second moved 7 right and 9 down, so the
                // two calls overlap.
                KitDrawText(at.x, at.y, 0xFFB0B0, fonts[f], "%s", text);
                KitDrawString(at.x + 7, at.y + 9, text, 0x80FF80, fonts[f], 0x102030, 0);
            }
            std::printf("text font%d \"%s\" %016llx\n", f, text, (unsigned long long)Digest());
        }
}

// Every drawn frame of whole matches, hashed together per match.
void Matches() {
    for (int match = 0; match < 3; ++match) {
        GAME_STATE& game = BenchGame();
        // Pairings and stages by match: cells 0 and 12 on stage 0, 4 and 9 on stage 1, 8 and 6 on
        // stage 2.
        StartBenchBattle(match * 4, 12 - match * 3, match);
        uint64_t combined = 0;
        uint32_t lcg = uint32_t(match) + 7;
        for (int32_t frame = 0; game.scene == SCENE_BATTLE; ++frame) {
            // A new random value every five frames. Keys are held only in the first two of those
            // frames, and S is added one time in four; otherwise key code 0 is held.
            if (frame % 5 == 0) lcg = lcg * 1664525u + 1013904223u;
            const int keys1[] = {KEY_D, KEY_A, KEY_W, KEY_S, KEY_D};
            const int keys2[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_LEFT};
            if (frame % 5 < 2)
                HoldBenchKeys({keys1[(lcg >> 16) % 5], keys2[(lcg >> 20) % 5], (lcg >> 24) % 4 ? 0 : KEY_S});
            else
                HoldBenchKeys({});
            TakeBenchSnapshot();
            UpdateBattle(game);
            PaintBenchGround();
            DrawBattle(game);
            combined = combined * 31 + Digest();
            ++game.frameCount;
        }
        // The recorded sound calls of the match are dropped before the next match begins.
        DrainKitRecord();
        std::printf("match %d %016llx\n", match, (unsigned long long)combined);
    }
}

void Screens() {
    GAME_STATE& game = BenchGame();
    HoldBenchKeys({});
    PoseBusyBattle();
    TakeBenchSnapshot();
    UpdateBattle(game);
    PaintBenchGround();
    DrawBattle(game);
    std::printf("screen battle %016llx\n", (unsigned long long)Digest());
    // 45 and 150 are the frame counts at which the title's blinking texts, and the select's arrows
    // and previews, are shown.
    for (uint32_t frames : {45u, 150u}) {
        game.frameCount = frames;
        PaintBenchGround();
        DrawTitle(game);
        std::printf("screen title %u %016llx\n", frames, (unsigned long long)Digest());
        for (int phase : {SELECT_PHASE_CHARA, SELECT_PHASE_STAGE}) {
            // Each grid cell in both phases; player 2's cursor runs the other way (cursor 0 pairs
            // with the last cell), and the stage cursor wraps every STAGE_ROWS.
            for (int cursor = 0; cursor < GRID_CELLS; ++cursor) {
                game.select = SELECT_MENU_RECORD{};
                game.select.phase = phase;
                game.select.cursor1P = cursor;
                game.select.cursor2P = GRID_CELLS - 1 - cursor;
                game.select.stageCursor = cursor % STAGE_ROWS;
                PaintBenchGround();
                DrawSelect(game);
                std::printf("screen select %u %d %d %016llx\n", frames, phase, cursor, (unsigned long long)Digest());
            }
        }
    }
}

}  // namespace

int main() {
    // The sections run in a fixed order with a fixed seed, so each output line can be compared
    // with the same line of an earlier run.
    if (!StartBenchGame(BenchBackend::HEADLESS, 5489)) return 1;
    Pictures();
    Boxes();
    Texts();
    Screens();
    Matches();
    StopBenchGame();
    return 0;
}
