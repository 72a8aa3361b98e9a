// The desktop's font faces: font files registered by family name, opened
// with SDL_ttf (FreeType) and rendered glyph by glyph without antialiasing.
//
// Size: a font of size N is opened at the largest point size whose ascent
// minus descent is at most N pixels, so the characters without leading are
// N pixels tall.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/font_faces.h"
#include "platform/system.h"

namespace {

struct RegisteredFace {
    std::string path;
    int faceIndex = 0;
};

// Family name -> file, for the life of the process (like a private font
// registration on Windows).
std::map<std::string, RegisteredFace> registeredFaces;

int LineHeight(TTF_Font* ttf) { return TTF_FontAscent(ttf) - TTF_FontDescent(ttf); }

// Opens the face at the point size whose characters are `size` pixels tall.
TTF_Font* OpenAtCharacterHeight(const RegisteredFace& face, int size) {
    TTF_Font* ttf = TTF_OpenFontIndex(face.path.c_str(), size, face.faceIndex);
    if (!ttf) return nullptr;
    int height = std::max(LineHeight(ttf), 1);
    int points = std::max(1, size * size / height);
    TTF_SetFontSize(ttf, points);
    while (points > 1 && LineHeight(ttf) > size) TTF_SetFontSize(ttf, --points);
    while (true) {
        TTF_SetFontSize(ttf, points + 1);
        if (LineHeight(ttf) > size) break;
        ++points;
    }
    TTF_SetFontSize(ttf, points);
    return ttf;
}

class TrueTypeFace final : public FontFace {
public:
    explicit TrueTypeFace(TTF_Font* ttf) : ttf_(ttf) {}
    ~TrueTypeFace() override { TTF_CloseFont(ttf_); }

    // The glyph as the font file draws it, without antialiasing.
    bool Glyph(uint32_t codepoint, GlyphMask& glyph) override {
        if (!TTF_GlyphIsProvided32(ttf_, codepoint)) return false;
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(ttf_, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
        glyph.advance = advance;
        SDL_Surface* surface = TTF_RenderGlyph32_Solid(ttf_, codepoint, SDL_Color{255, 255, 255, 255});
        if (!surface) return true;  // a blank glyph such as the space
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
};

}  // namespace

// A face whose file no longer opens gives null, as an unknown family does.
std::unique_ptr<FontFace> OpenRegisteredFace(const std::string& family, int size, bool italic) {
    auto registered = registeredFaces.find(family);
    if (registered == registeredFaces.end() || !TTF_WasInit()) return nullptr;
    TTF_Font* ttf = OpenAtCharacterHeight(registered->second, size);
    if (!ttf) return nullptr;
    if (italic) TTF_SetFontStyle(ttf, TTF_STYLE_ITALIC);
    return std::make_unique<TrueTypeFace>(ttf);
}

// Called by the font registration at start-up. The file is read once to
// learn its family names; nothing is kept open.
int KitAddFontFile(const char* path) {
    if (!path || TTF_Init() != 0) return 0;
    int added = 0;
    TTF_Font* first = TTF_OpenFont(path, 16);
    long faces = first ? TTF_FontFaces(first) : 0;
    if (first) TTF_CloseFont(first);
    for (int index = 0; index < faces; ++index) {
        TTF_Font* face = TTF_OpenFontIndex(path, 16, index);
        if (!face) continue;
        const char* family = TTF_FontFaceFamilyName(face);
        if (family && *family) {
            registeredFaces[family] = RegisteredFace{path, index};
            ++added;
        }
        TTF_CloseFont(face);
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
