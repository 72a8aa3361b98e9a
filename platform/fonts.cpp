// Fonts: registered font files by family name, font handles with cached
// glyph masks, and edged, non-antialiased text drawn into the framebuffer.
//
// Size: a font of size N is opened at the largest point size whose ascent
// minus descent is at most N pixels, so the characters without leading are
// N pixels tall. Edge: the glyph mask dilated by the edge size with a
// rounded square (offsets with dx*dx + dy*dy <= e*e + e), painted in the
// edge colour under the glyphs of the whole line.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/builtin_font.h"
#include "platform/core.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/regular_file.h"
#include "platform/system.h"

namespace {

constexpr int FONT_TYPE_EDGED = 1;
constexpr uint32_t EDGE_BLACK = 0x000000;
// Limits on a font file, which is read whole and kept while any font made
// from it lives. The game's own is 8 KB; large CJK faces run to some 20 MB.
constexpr uint64_t MAX_FONT_FILE_BYTES = 32 << 20;
// A collection names its face count in its header; no more faces are read.
constexpr long MAX_FONT_FACES = 64;
// A face is opened at no more points than this many per pixel of character
// height: the game's own needs about one, and a face whose lines are
// shorter than a quarter of its em (ascender and descender 0, or tiny
// against unitsPerEm) would otherwise be searched for ever or drawn huge.
constexpr int MAX_POINTS_PER_PIXEL = 4;
// Nor is any glyph box wider or taller than this many times the character
// height: a glyph of 30000 font units would take seconds and gigabytes to
// render, edge and cache. Such a glyph is drawn in the built-in font.
constexpr int MAX_GLYPH_SIDE_PER_PIXEL = 4;

using FontFile = std::shared_ptr<const std::vector<uint8_t>>;

// A horizontal run of set pixels in a glyph mask, relative to its top-left.
struct Run {
    int y = 0;
    int x = 0;
    int length = 0;
};

struct Glyph {
    int left = 0;  // box position relative to the pen and the line's top
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<uint8_t> body;  // width x height, 1 where the glyph is
    std::vector<uint8_t> edge;  // (width + 2e) x (height + 2e), the dilated body
    // The two masks as runs, which is how they are painted: a run fills in
    // one go where the mask would be tested pixel by pixel.
    std::vector<Run> bodyRuns;
    std::vector<Run> edgeRuns;
};

struct Font {
    TTF_Font* ttf = nullptr;  // nullptr: the built-in pixel font
    FontFile file;            // the bytes ttf reads from, while it lives
    int size = 0;
    int edgeSize = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

struct RegisteredFace {
    std::string path;
    int faceIndex = 0;
    FontFile file;
};

// Family name -> file, for the life of the process (like a private font
// registration on Windows).
std::map<std::string, RegisteredFace> registeredFaces;

// Index = handle - FONT_HANDLE_BASE; not reused until KitEnd.
std::vector<std::unique_ptr<Font>> fonts;

Font* FindFont(int handle) {
    int index = handle - FONT_HANDLE_BASE;
    if (index < 0 || index >= static_cast<int>(fonts.size())) return nullptr;
    return fonts[index].get();
}

void CloseFont(Font& font) {
    if (font.ttf) TTF_CloseFont(font.ttf);
    font.ttf = nullptr;
}

// The face read from the file's bytes in memory, which must outlive it.
TTF_Font* OpenFace(const FontFile& file, int points, int faceIndex) {
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data(), int(file->size())), 1, points, faceIndex);
}

int LineHeight(TTF_Font* ttf) { return TTF_FontAscent(ttf) - TTF_FontDescent(ttf); }

// The line height at a point size; nullopt when the face cannot take that size.
std::optional<int> LineHeightAt(TTF_Font* ttf, int points) {
    if (TTF_SetFontSize(ttf, points) != 0) return std::nullopt;
    return LineHeight(ttf);
}

int MostPoints(int size) { return MAX_POINTS_PER_PIXEL * size; }

// The largest point size, up to MostPoints, whose lines are at most `size`
// pixels tall, searched from an estimate; nullopt when the face cannot be
// sized or its lines stay shorter than `size` even at the most points.
std::optional<int> PointsForCharacterHeight(TTF_Font* ttf, int size) {
    const int most = MostPoints(size);
    int height = std::max(LineHeight(ttf), 1);
    int points = std::clamp(size * size / height, 1, most);
    std::optional<int> lineHeight = LineHeightAt(ttf, points);
    for (; lineHeight && points > 1 && *lineHeight > size; lineHeight = LineHeightAt(ttf, points)) --points;
    if (!lineHeight) return std::nullopt;
    for (; points < most; ++points) {
        std::optional<int> taller = LineHeightAt(ttf, points + 1);
        if (!taller) return std::nullopt;
        if (*taller > size) return points;
    }
    return std::nullopt;
}

// Opens the face at the point size whose characters are `size` pixels tall;
// nullptr when it has none within the limits.
TTF_Font* OpenAtCharacterHeight(const RegisteredFace& face, int size) {
    TTF_Font* ttf = OpenFace(face.file, size, face.faceIndex);
    if (!ttf) return nullptr;
    std::optional<int> points = PointsForCharacterHeight(ttf, size);
    if (!points || TTF_SetFontSize(ttf, *points) != 0) {
        TTF_CloseFont(ttf);
        return nullptr;
    }
    return ttf;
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

int MostGlyphSide(int size) { return MAX_GLYPH_SIDE_PER_PIXEL * size; }

bool GlyphMetricsAcceptable(int minX, int maxX, int minY, int maxY, int advance, int size) {
    const int most = MostGlyphSide(size);
    return maxX - minX <= most && maxY - minY <= most && std::abs(advance) <= most && std::abs(minX) <= most;
}

// The glyph as the font file draws it, without antialiasing; false for one
// it lacks or that is larger than the limits.
bool TrueTypeGlyph(TTF_Font* ttf, int size, uint32_t codepoint, Glyph& glyph) {
    if (!TTF_GlyphIsProvided32(ttf, codepoint)) return false;
    int minX, maxX, minY, maxY, advance;
    if (TTF_GlyphMetrics32(ttf, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    if (!GlyphMetricsAcceptable(minX, maxX, minY, maxY, advance, size)) return false;
    glyph.advance = advance;
    SDL_Surface* surface = TTF_RenderGlyph32_Solid(ttf, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return true;  // a blank glyph such as the space
    if (surface->w > MostGlyphSide(size) || surface->h > MostGlyphSide(size)) {
        SDL_FreeSurface(surface);
        return false;
    }
    // The rendered box starts left of the pen when the glyph reaches back.
    glyph.left = std::min(minX, 0);
    glyph.width = surface->w;
    glyph.height = surface->h;
    glyph.body.assign(size_t(glyph.width) * glyph.height, 0);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) glyph.body[size_t(y) * glyph.width + x] = row[x] != 0;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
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
    if (!(font.ttf && TrueTypeGlyph(font.ttf, font.size, codepoint, glyph))) {
        glyph = Glyph{};
        BuiltinGlyph(codepoint, font.size, glyph);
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

// The families of the faces in a font file's bytes, registered by name.
int RegisterFaces(const char* path, const FontFile& file) {
    constexpr int PROBE_POINTS = 16;
    int added = 0;
    TTF_Font* first = OpenFace(file, PROBE_POINTS, 0);
    const long faces = first ? std::min(TTF_FontFaces(first), MAX_FONT_FACES) : 0;
    if (first) TTF_CloseFont(first);
    for (int index = 0; index < faces; ++index) {
        TTF_Font* face = OpenFace(file, PROBE_POINTS, index);
        if (!face) continue;
        const char* family = TTF_FontFaceFamilyName(face);
        if (family && *family) {
            registeredFaces[family] = RegisteredFace{path, index, file};
            ++added;
        }
        TTF_CloseFont(face);
    }
    return added;
}

}  // namespace

// Called by the font registration at start-up. The file is read once,
// whole, and only if it is a regular file (a FIFO would block the start-up,
// a device never end); its bytes stay for the fonts made from it. Out of
// memory, nothing is registered and the fonts fall back to the built-in one.
int KitAddFontFile(const char* path) {
    if (!path || TTF_Init() != 0) return 0;
    int added = 0;
    try {
        if (std::optional<std::vector<uint8_t>> bytes = ReadRegularFile(path, MAX_FONT_FILE_BYTES))
            added = RegisterFaces(path, std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)));
    } catch (const std::bad_alloc&) {
        added = 0;
    }
    TTF_Quit();
    return added;
}

// Called at shut-down. Fonts already created from the file keep working.
int KitRemoveFontFile(const char* path) {
    if (!path) return 0;
    int removed = 0;
    for (auto face = registeredFaces.begin(); face != registeredFaces.end();) {
        if (face->second.path == path) {
            face = registeredFaces.erase(face);
            ++removed;
        } else {
            ++face;
        }
    }
    return removed;
}

// Called by LoadFonts at start-up. A face that is not registered, or whose
// file no longer opens, falls back to the built-in pixel font. Thickness,
// character set and reuse are not needed by the game's upright fonts.
int KitCreateFont(const char* face, int size, int /*thickness*/, int fontType, int /*charset*/, int edgeSize,
                  int italic, int /*reuse*/) {
    if (size <= 0 || fonts.size() >= size_t(HANDLE_RANGE)) return -1;
    try {
        auto font = std::make_unique<Font>();
        font->size = size;
        font->edgeSize = fontType == FONT_TYPE_EDGED ? std::max(edgeSize, 0) : 0;
        auto registered = face ? registeredFaces.find(face) : registeredFaces.end();
        if (registered != registeredFaces.end() && TTF_WasInit()) {
            font->ttf = OpenAtCharacterHeight(registered->second, size);
            font->file = registered->second.file;
            if (font->ttf && italic) TTF_SetFontStyle(font->ttf, TTF_STYLE_ITALIC);
        }
        fonts.push_back(std::move(font));
    } catch (const std::bad_alloc&) {
        return -1;  // out of memory: no font, and text in it does not show
    }
    return FONT_HANDLE_BASE + int(fonts.size()) - 1;
}

bool ReleaseFontHandle(int handle) {
    Font* font = FindFont(handle);
    if (!font) return false;
    CloseFont(*font);
    fonts[handle - FONT_HANDLE_BASE].reset();
    return true;
}

void ReleaseAllFonts() {
    for (auto& font : fonts)
        if (font) CloseFont(*font);
    fonts.clear();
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
