#pragma once
// Where the kit's fonts get their glyphs: font files registered by family
// name (KitAddFontFile, system.h) and faces opened at a character height,
// which give each glyph's mask. The desktop renders them from the font file
// with FreeType (ttf_faces.cpp); the browser build reads the masks that the
// desktop's renderer baked from the same file at build time
// (baked_faces.cpp), so text has the same pixels in both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One glyph as a face draws it, without antialiasing.
struct GlyphMask {
    int left = 0;  // box position relative to the pen and the line's top
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<uint8_t> body;  // width x height, 1 where the glyph is
};

class FontFace {
public:
    virtual ~FontFace() = default;
    // False when the face has no glyph for the code point. A glyph with
    // nothing to draw, such as the space, has only its advance.
    virtual bool Glyph(uint32_t codepoint, GlyphMask& glyph) = 0;
};

// The registered face of `family` whose characters are `size` pixels tall,
// or null when no registered file has that family.
std::unique_ptr<FontFace> OpenRegisteredFace(const std::string& family, int size, bool italic);

// A face as KitCreateFont asked for it.
struct FaceRequest {
    std::string family;
    int size = 0;
    bool italic = false;
};
// The faces of the fonts created so far (fonts.cpp): what a browser build
// of the game needs baked.
std::vector<FaceRequest> OpenedFaces();
