#include "tools/glyphs/bake.h"

#include <algorithm>
#include <memory>

namespace {

constexpr uint32_t LAST_CODE_POINT = 0x10FFFF;

bool SameFace(const FaceRequest& a, const FaceRequest& b) {
    return a.family == b.family && a.size == b.size && a.italic == b.italic;
}

}  // namespace

// Every code point is asked for: the text the game draws is formatted at run
// time, and a code point the face lacks is drawn by the kit's own font on
// both builds alike.
std::vector<BakedFace> BakeOpenedFaces() {
    std::vector<BakedFace> baked;
    for (const FaceRequest& request : OpenedFaces()) {
        bool known = std::any_of(baked.begin(), baked.end(),
                                 [&](const BakedFace& face) { return SameFace(face.request, request); });
        if (known) continue;
        std::unique_ptr<FontFace> face = OpenRegisteredFace(request.family, request.size, request.italic);
        if (!face) continue;
        BakedFace out{request, {}};
        for (uint32_t codepoint = 0; codepoint <= LAST_CODE_POINT; ++codepoint) {
            GlyphMask glyph;
            if (face->Glyph(codepoint, glyph)) out.glyphs.emplace(codepoint, std::move(glyph));
        }
        baked.push_back(std::move(out));
    }
    return baked;
}
