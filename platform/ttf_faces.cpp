// The desktop's font faces: font files registered by family name, opened
// with SDL_ttf (FreeType) and rendered glyph by glyph without antialiasing.
//
// Size: a font of size N is opened at the largest point size whose ascent
// minus descent is at most N pixels, so the characters without leading are
// N pixels tall.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_faces.h"
#include "platform/regular_file.h"
#include "platform/system.h"

namespace {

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

struct RegisteredFace {
    std::string path;
    int faceIndex = 0;
    FontFile file;
};

// Family name -> file, for the life of the process (like a private font
// registration on Windows).
std::map<std::string, RegisteredFace> registeredFaces;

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

int MostGlyphSide(int size) { return MAX_GLYPH_SIDE_PER_PIXEL * size; }

bool GlyphMetricsAcceptable(int minX, int maxX, int minY, int maxY, int advance, int size) {
    const int most = MostGlyphSide(size);
    return maxX - minX <= most && maxY - minY <= most && std::abs(advance) <= most && std::abs(minX) <= most;
}

class TrueTypeFace final : public FontFace {
public:
    TrueTypeFace(TTF_Font* ttf, int size, FontFile file) : ttf_(ttf), size_(size), file_(std::move(file)) {}
    ~TrueTypeFace() override { TTF_CloseFont(ttf_); }

    // The glyph as the font file draws it, without antialiasing; false for
    // one it lacks or that is larger than the limits.
    bool Glyph(uint32_t codepoint, GlyphMask& glyph) override {
        if (!TTF_GlyphIsProvided32(ttf_, codepoint)) return false;
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(ttf_, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
        if (!GlyphMetricsAcceptable(minX, maxX, minY, maxY, advance, size_)) return false;
        glyph.advance = advance;
        SDL_Surface* surface = TTF_RenderGlyph32_Solid(ttf_, codepoint, SDL_Color{255, 255, 255, 255});
        if (!surface) return true;  // a blank glyph such as the space
        if (surface->w > MostGlyphSide(size_) || surface->h > MostGlyphSide(size_)) {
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

private:
    TTF_Font* const ttf_;
    const int size_;
    const FontFile file_;  // the bytes ttf_ reads from, while it lives
};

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

// A face whose file no longer opens gives null, as an unknown family does.
std::unique_ptr<FontFace> OpenRegisteredFace(const std::string& family, int size, bool italic) {
    auto registered = registeredFaces.find(family);
    if (registered == registeredFaces.end() || !TTF_WasInit()) return nullptr;
    TTF_Font* ttf = OpenAtCharacterHeight(registered->second, size);
    if (!ttf) return nullptr;
    if (italic) TTF_SetFontStyle(ttf, TTF_STYLE_ITALIC);
    return std::make_unique<TrueTypeFace>(ttf, size, registered->second.file);
}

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
