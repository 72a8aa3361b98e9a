// Fonts: font handles with cached glyph masks, and edged, non-antialiased
// text drawn into the framebuffer. The glyphs come from the registered faces
// (font_faces.h), or from the kit's own pixel font.
//
// Edge: the glyph mask dilated by the edge size with a rounded square
// (offsets with dx*dx + dy*dy <= e*e + e), painted in the edge colour under
// the glyphs of the whole line.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/builtin_font.h"
#include "platform/core.h"
#include "platform/font_faces.h"
#include "platform/internal.h"
#include "platform/kit.h"

namespace {

constexpr int FONT_TYPE_EDGED = 1;
constexpr uint32_t EDGE_BLACK = 0x000000;

// A horizontal run of set pixels in a glyph mask, relative to its top-left.
struct Run {
    int y = 0;
    int x = 0;
    int length = 0;
};

struct Glyph : GlyphMask {
    std::vector<uint8_t> edge;  // (width + 2e) x (height + 2e), the dilated body
    // The two masks as runs, which is how they are painted: a run fills in
    // one go where the mask would be tested pixel by pixel.
    std::vector<Run> bodyRuns;
    std::vector<Run> edgeRuns;
};

struct Font {
    std::unique_ptr<FontFace> face;  // null: the built-in pixel font
    FaceRequest request;
    int edgeSize = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

// Index = handle - FONT_HANDLE_BASE; not reused until KitEnd.
std::vector<std::unique_ptr<Font>> fonts;

Font* FindFont(int handle) {
    int index = handle - FONT_HANDLE_BASE;
    if (index < 0 || index >= static_cast<int>(fonts.size())) return nullptr;
    return fonts[index].get();
}

void Dilate(Glyph& glyph, int edgeSize) {
    int e = edgeSize;
    int width = glyph.width + 2 * e, height = glyph.height + 2 * e;
    glyph.edge.assign(size_t(width) * height, 0);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            if (!glyph.body[size_t(y) * glyph.width + x]) continue;
            for (int dy = -e; dy <= e; ++dy)
                for (int dx = -e; dx <= e; ++dx)
                    if (dx * dx + dy * dy <= e * e + e) glyph.edge[size_t(y + e + dy) * width + x + e + dx] = 1;
        }
}

// The built-in glyph scaled (nearest pixel) to `size` rows for 8 design rows.
bool BuiltinGlyph(uint32_t codepoint, int size, Glyph& glyph) {
    int advance = (BUILTIN_ADVANCE_COLUMNS * size + BUILTIN_GLYPH_ROWS / 2) / BUILTIN_GLYPH_ROWS;
    glyph.advance = std::max(advance, 1);
    const char* const* rows = BuiltinGlyphRows(codepoint);
    if (!rows) return false;
    glyph.width = std::max((BUILTIN_GLYPH_COLUMNS * size + BUILTIN_GLYPH_ROWS / 2) / BUILTIN_GLYPH_ROWS, 1);
    glyph.height = std::max(size, 1);
    glyph.body.assign(size_t(glyph.width) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.body[size_t(y) * glyph.width + x] =
                rows[y * BUILTIN_GLYPH_ROWS / glyph.height][x * BUILTIN_GLYPH_COLUMNS / glyph.width] == '#';
    return true;
}

std::vector<Run> MaskRuns(const std::vector<uint8_t>& mask, int width, int height) {
    std::vector<Run> runs;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = mask.data() + size_t(y) * width;
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && row[end]) ++end;
            runs.push_back(Run{y, x, end - x});
            x = end;
        }
    }
    return runs;
}

const Glyph& GlyphOf(Font& font, uint32_t codepoint) {
    auto cached = font.glyphs.find(codepoint);
    if (cached != font.glyphs.end()) return cached->second;
    Glyph glyph;
    if (!(font.face && font.face->Glyph(codepoint, glyph))) {
        glyph = Glyph{};
        BuiltinGlyph(codepoint, font.request.size, glyph);
    }
    Dilate(glyph, font.edgeSize);
    glyph.bodyRuns = MaskRuns(glyph.body, glyph.width, glyph.height);
    glyph.edgeRuns = MaskRuns(glyph.edge, glyph.width + 2 * font.edgeSize, glyph.height + 2 * font.edgeSize);
    return font.glyphs.emplace(codepoint, std::move(glyph)).first->second;
}

// Decodes UTF-8; a malformed byte stands for itself as U+FFFD.
std::vector<uint32_t> Codepoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        uint8_t lead = uint8_t(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        uint32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            uint8_t next = uint8_t(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = cp << 6 | (next & 0x3F);
        }
        out.push_back(valid ? cp : 0xFFFD);
        i += valid ? length : 1;
    }
    return out;
}

void PaintRuns(int x, int y, const std::vector<Run>& runs, uint32_t colour) {
    for (const Run& run : runs) {
        int screenY = y + run.y;
        if (screenY < 0 || screenY >= FB_HEIGHT) continue;
        int left = std::max(x + run.x, 0), right = std::min(x + run.x + run.length, FB_WIDTH);
        uint32_t* row = framebuffer + screenY * FB_WIDTH;
        if (left < right) std::fill(row + left, row + right, colour);
    }
}

// One line, left to right, top-left at (x, y): every outline first, so that
// no outline covers a neighbouring glyph.
void DrawLine(int x, int y, const std::string& text, uint32_t colour, Font& font, uint32_t edgeColour) {
    std::vector<std::pair<int, const Glyph*>> placed;
    int pen = x;
    for (uint32_t cp : Codepoints(text)) {
        const Glyph& glyph = GlyphOf(font, cp);
        placed.emplace_back(pen, &glyph);
        pen += glyph.advance;
    }
    int e = font.edgeSize;
    if (e > 0)
        for (auto [penX, glyph] : placed)
            PaintRuns(penX + glyph->left - e, y + glyph->top - e, glyph->edgeRuns, edgeColour & 0xFFFFFF);
    for (auto [penX, glyph] : placed) PaintRuns(penX + glyph->left, y + glyph->top, glyph->bodyRuns, colour & 0xFFFFFF);
}

}  // namespace

// Called by LoadFonts at start-up. A face that is not registered, or whose
// file no longer opens, falls back to the built-in pixel font. Thickness,
// character set and reuse are not needed by the game's upright fonts.
int KitCreateFont(const char* face, int size, int /*thickness*/, int fontType, int /*charset*/, int edgeSize,
                  int italic, int /*reuse*/) {
    if (size <= 0 || fonts.size() >= size_t(HANDLE_RANGE)) return -1;
    try {
        auto font = std::make_unique<Font>();
        font->request = FaceRequest{face ? face : "", size, italic != 0};
        font->edgeSize = fontType == FONT_TYPE_EDGED ? std::max(edgeSize, 0) : 0;
        if (face) font->face = OpenRegisteredFace(font->request.family, size, font->request.italic);
        fonts.push_back(std::move(font));
    } catch (const std::bad_alloc&) {
        return -1;  // out of memory: no font, and text in it does not show
    }
    return FONT_HANDLE_BASE + int(fonts.size()) - 1;
}

bool ReleaseFontHandle(int handle) {
    if (!FindFont(handle)) return false;
    fonts[handle - FONT_HANDLE_BASE].reset();
    return true;
}

void ReleaseAllFonts() { fonts.clear(); }

std::vector<FaceRequest> OpenedFaces() {
    std::vector<FaceRequest> faces;
    for (const auto& font : fonts)
        if (font && font->face) faces.push_back(font->request);
    return faces;
}

// Called by the title, the select and the battle screen; the edge is black.
int KitDrawText(int x, int y, uint32_t colour, int font, const char* format, ...) {
    std::string text;
    if (format) {
        va_list args;
        va_start(args, format);
        va_list measure;
        va_copy(measure, args);
        int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        if (length > 0) {
            text.resize(size_t(length) + 1);
            std::vsnprintf(text.data(), text.size(), format, args);
            text.resize(size_t(length));
        }
        va_end(args);
    }
    if (KitRecordingDrawCalls()) KitRecordCall("DrawText", {x, y, colour, font}, text);
    Font* found = FindFont(font);
    if (!found) return -1;
    DrawLine(x, y, text, colour, *found, EDGE_BLACK);
    return 0;
}

// Called by the battle screen for its big words. The game always lays text
// out left to right.
int KitDrawString(int x, int y, const char* text, uint32_t colour, int font, uint32_t edgeColour, int vertical) {
    std::string verbatim = text ? text : "";
    if (KitRecordingDrawCalls()) KitRecordCall("DrawString", {x, y, colour, font, edgeColour, vertical}, verbatim);
    Font* found = FindFont(font);
    if (!found) return -1;
    DrawLine(x, y, verbatim, colour, *found, edgeColour);
    return 0;
}
