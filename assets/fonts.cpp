// The game's own font file, registered for this process only, and its four fonts.
#include "assets/fonts.h"

#include "platform/kit.h"
#include "platform/system.h"

int32_t font16 = -1;
int32_t font20 = -1;
int32_t font40 = -1;
int32_t font80 = -1;
const char* fontFilePath = "font/FAMania/FAMania2.6.TTF";

namespace {

constexpr const char* FONT_FACE = "FAMania";
constexpr int THICKNESS = 1;
constexpr int FONT_TYPE_EDGED = 1;  // outlined glyphs, no antialiasing
constexpr int DEFAULT_CHARSET = -1;
constexpr int UPRIGHT = 0;
constexpr int NEW_FONT = -1;

struct FontRow {
    int32_t* handle;
    int size;
    int edgeSize;
};
constexpr FontRow FONTS[] = {
    {&font16, 16, 1},
    {&font20, 20, 2},
    {&font40, 40, 2},
    {&font80, 80, 4},
};

}  // namespace

// Without the file the fonts are still created; the system substitutes a face.
void RegisterFontFile() {
    if (KitAddFontFile(fontFilePath) <= 0) KitMessageBox("フォント読込失敗", "");
}

void UnregisterFontFile() {
    if (KitRemoveFontFile(fontFilePath) == 0) KitMessageBox("remove failure", "");
}

void LoadFonts() {
    for (const FontRow& row : FONTS) {
        *row.handle = KitCreateFont(FONT_FACE, row.size, THICKNESS, FONT_TYPE_EDGED, DEFAULT_CHARSET, row.edgeSize,
                                    UPRIGHT, NEW_FONT);
    }
}
