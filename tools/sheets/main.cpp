// Contact sheets of the game's pictures, drawn by the game's own kit without
// a window, so they show exactly what the battle shows: every fighter picture
// subtracted from white as player 1 (red, as stored) and player 2 (blue,
// mirrored), and the four stages with a fighter pair standing on them.
//
//     drumash-sheets DATA_DIR OUT_DIR
//
// writes OUT_DIR/sprites-1.png, sprites-2.png, ... and OUT_DIR/stages.png.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "fighters/roster.h"
#include "fighters/side_look.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;

// The box each picture was made in, fixed by where the game places it.
struct Box {
    int w, h;
};
constexpr Box STANDARD = {150, 210};
constexpr Box SHIFTED = {300, 210};
constexpr Box RAISED = {150, 360};
constexpr Box OFFSET = {300, 285};
constexpr Box MARKER = {150, 150};
// Shown over the fighter, and the one shared knock-down picture drawn raised.
constexpr int32_t MARKER_SLOT = PictureSlot("common/Fire");
constexpr int32_t RAISED_KNOCK_DOWN_SLOT = PictureSlot("common/HissatsuTaore1");

Box BoxOfPlacement(PLACEMENT placement) {
    switch (placement) {
        case PLACE_SHIFTED: return SHIFTED;
        case PLACE_RAISED: return RAISED;
        case PLACE_OFFSET: return OFFSET;
        default: return STANDARD;
    }
}

// A character's picture is placed as its moves place it.
Box BoxOf(int32_t slot) {
    if (slot == MARKER_SLOT) return MARKER;
    if (slot == RAISED_KNOCK_DOWN_SLOT) return RAISED;
    for (const ROSTER_ROW& row : ROSTER)
        for (const MOVE_DATA& move : row.character->moves)
            for (const PICTURE& picture : move.pictures)
                if (picture.slot == slot && picture.placement != PLACE_STANDARD)
                    return BoxOfPlacement(picture.placement);
    return STANDARD;
}

// The two copies of a picture overlap by the empty margin of their boxes; a
// shifted picture's attack runs away from the other copy, so it can overlap more.
int CopyAdvance(Box box) { return box.w == SHIFTED.w ? box.w - 65 : box.w - 35; }
int ItemWidth(Box box) { return CopyAdvance(box) + box.w; }
constexpr int LABEL_H = 10;  // strip above each row for the pictures' names
constexpr int LABEL_FONT_SIZE = 8;

struct Placed {
    int slot;
    int x, y;  // top-left of the red copy; the blue one follows to the right
};
using Page = std::vector<Placed>;

// The fighters' own boxes first, then the marker, the tall and the raised ones.
int RowClass(Box box) { return box.h == STANDARD.h ? 0 : box.h; }

// Pictures of equal height share rows, each picture going into the first
// row with room left (so the wide shifted ones pair with standard ones);
// rows fill pages top to bottom, each under a strip for the names.
std::vector<Page> LayOut() {
    std::vector<int> order;
    for (int slot = 0; slot < PICTURE_FILE_COUNT; ++slot) order.push_back(slot);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return RowClass(BoxOf(a)) < RowClass(BoxOf(b)); });
    struct Row {
        int height;
        int used;
        std::vector<int> slots;
    };
    std::vector<Row> rows;
    for (int slot : order) {
        Box box = BoxOf(slot);
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const Row& r) { return r.height == box.h && r.used + ItemWidth(box) <= SCREEN_W; });
        if (row == rows.end()) row = rows.insert(rows.end(), Row{box.h, 0, {}});
        row->slots.push_back(slot);
        row->used += ItemWidth(box);
    }
    std::vector<Page> pages(1);
    int rowTop = 0;
    for (const Row& row : rows) {
        if (rowTop + LABEL_H + row.height > SCREEN_H) {
            pages.emplace_back();
            rowTop = 0;
        }
        int x = 0;
        for (int slot : row.slots) {
            pages.back().push_back({slot, x, rowTop + LABEL_H});
            x += ItemWidth(BoxOf(slot));
        }
        rowTop += LABEL_H + row.height;
    }
    return pages;
}

// "image/chara/wang/Yasumi.png" -> "33 wang/Yasumi"
std::string Label(int slot) {
    std::string path = PicturePath(slot);
    const std::string prefix = "image/chara/";
    path = path.substr(prefix.size(), path.size() - prefix.size() - 4);
    return std::to_string(slot) + " " + path;
}

void ClearToWhite() {
    KitSetBlend(KIT_BLEND_PLAIN, KIT_BLEND_FULL);
    ApplyTint(TINT_NONE);
    KitFillBox(0, 0, SCREEN_W, SCREEN_H, WHITE, KIT_FILLED);
}

void DrawFighterPair(int handle, int x, int y, int blueX) {
    KitSetBlend(KIT_BLEND_SUBTRACT, KIT_BLEND_FULL);
    ApplyTint(TINT_1P);
    KitDrawImage(x, y, handle, KIT_TRANSPARENT);
    ApplyTint(TINT_2P);
    KitDrawImageMirrored(blueX, y, handle, KIT_TRANSPARENT);
    ApplyTint(TINT_NONE);
    KitSetBlend(KIT_BLEND_PLAIN, KIT_BLEND_FULL);
}

bool SaveSpritePages(int font, const std::string& outDir) {
    std::vector<Page> pages = LayOut();
    for (size_t p = 0; p < pages.size(); ++p) {
        ClearToWhite();
        for (const Placed& item : pages[p]) {
            Box box = BoxOf(item.slot);
            DrawFighterPair(IMAGE_BANK[item.slot], item.x, item.y, item.x + CopyAdvance(box));
            KitDrawString(item.x + 2, item.y - LABEL_H + 1, Label(item.slot).c_str(), BLACK, font, WHITE, 0);
        }
        std::string path = outDir + "/sprites-" + std::to_string(p + 1) + ".png";
        if (!KitSaveScreenshot(path.c_str())) {
            std::fprintf(stderr, "drumash-sheets: cannot write %s\n", path.c_str());
            return false;
        }
    }
    std::printf("%zu sprite sheets written to %s\n", pages.size(), outDir.c_str());
    return true;
}

// The battle's view of a stage: black bands, the stage picture under them
// and both fighters in their idle pose three cells apart, as at a round's start.
constexpr int FIELD_TOP = 75;
constexpr int FIELD_BOTTOM = 525;
constexpr int FIGHTER_Y = 315;
constexpr int PLAYER1_X = 235;        // cell 0
constexpr int PLAYER2_X = 235 + 180;  // cell 3

std::vector<uint32_t> BattleView(int stage, int idleHandle) {
    ClearToWhite();
    KitFillBox(0, 0, SCREEN_W, FIELD_TOP, BLACK, KIT_FILLED);
    KitFillBox(0, FIELD_BOTTOM, SCREEN_W, SCREEN_H, BLACK, KIT_FILLED);
    KitDrawImage(0, FIELD_TOP, BG_IMAGES[stage], KIT_TRANSPARENT);
    DrawFighterPair(idleHandle, PLAYER1_X, FIGHTER_Y, PLAYER2_X);
    const uint32_t* fb = KitFramebuffer();
    return std::vector<uint32_t>(fb, fb + SCREEN_W * SCREEN_H);
}

uint32_t AverageOf4(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) + ((d >> shift) & 0xFF);
        out |= ((sum + 2) / 4) << shift;
    }
    return out;
}

// The kit draws pictures unscaled, so a half-size copy is painted back as
// runs of one-pixel-high boxes of equal colour.
void PaintHalfSize(const std::vector<uint32_t>& view, int left, int top) {
    for (int y = 0; y < SCREEN_H / 2; ++y) {
        const uint32_t* r0 = &view[(2 * y) * SCREEN_W];
        const uint32_t* r1 = &view[(2 * y + 1) * SCREEN_W];
        int runStart = 0;
        uint32_t runColour = 0;
        for (int x = 0; x <= SCREEN_W / 2; ++x) {
            uint32_t c = x < SCREEN_W / 2 ? AverageOf4(r0[2 * x], r0[2 * x + 1], r1[2 * x], r1[2 * x + 1]) : ~0u;
            if (x == 0) runColour = c;
            if (c != runColour) {
                KitFillBox(left + runStart, top + y, left + x, top + y + 1, runColour, KIT_FILLED);
                runStart = x;
                runColour = c;
            }
        }
    }
}

// The sheet shows the stages at half size, two by two.
static_assert(STAGE_COUNT <= 4, "the stage sheet has room for four stages");

bool SaveStageSheet(int idleHandle, int font, const std::string& outDir) {
    std::vector<std::vector<uint32_t>> views;
    for (int stage = 0; stage < STAGE_COUNT; ++stage) views.push_back(BattleView(stage, idleHandle));
    ClearToWhite();
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
        int left = (stage % 2) * SCREEN_W / 2, top = (stage / 2) * SCREEN_H / 2;
        PaintHalfSize(views[stage], left, top);
        std::string label =
            std::to_string(stage) + " " + STAGES[stage].name + (BG_IMAGES[stage] == -1 ? " (missing)" : "");
        KitDrawString(left + 6, top + 6, label.c_str(), WHITE, font, BLACK, 0);
    }
    std::string path = outDir + "/stages.png";
    if (!KitSaveScreenshot(path.c_str())) {
        std::fprintf(stderr, "drumash-sheets: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("stage sheet written to %s\n", path.c_str());
    return true;
}

}  // namespace

// The pictures and the font are loaded by the game's own start-up code,
// which reads paths relative to the data folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: drumash-sheets DATA_DIR OUT_DIR\n");
        return 2;
    }
    std::error_code error;
    const std::string outDir = std::filesystem::absolute(argv[2], error).string();
    std::filesystem::create_directories(outDir, error);
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "drumash-sheets: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    KitUseHeadless();
    if (KitInit() != 0) return 1;
    LoadImageBank();
    LoadBackgrounds();
    RegisterFontFile();
    LoadFonts();
    int missing = 0;
    for (int slot = 0; slot < PICTURE_FILE_COUNT; ++slot) {
        if (IMAGE_BANK[slot] != -1) continue;
        std::fprintf(stderr, "drumash-sheets: missing %s\n", PicturePath(slot).c_str());
        ++missing;
    }

    const int labelFont = KitCreateFont("FAMania", LABEL_FONT_SIZE, 1, 0, -1, 0, 0, -1);
    bool ok =
        SaveSpritePages(labelFont, outDir) && SaveStageSheet(IMAGE_BANK[PictureSlot("common/Tachi1")], font16, outDir);
    ReleaseImageBank();
    ReleaseBackgrounds();
    UnregisterFontFile();
    KitEnd();
    return ok && missing == 0 ? 0 : 1;
}
