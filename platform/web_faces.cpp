// The browser build's font faces: a font file is registered through the
// glyphs baked from it (baked_glyphs.h), since no font renderer runs in the
// page. A face is only there at the sizes the game opened when it was baked.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "platform/baked_glyphs.h"
#include "platform/core.h"
#include "platform/font_faces.h"
#include "platform/regular_file.h"
#include "platform/system.h"

namespace {

struct RegisteredFace {
    std::string path;  // of the font file, as registered
    std::shared_ptr<const BakedFace> face;
};

using FaceKey = std::tuple<std::string, int, bool>;  // family, size, italic

// For the life of the process, like the desktop's registration.
std::map<FaceKey, RegisteredFace> registeredFaces;

class BakedFontFace final : public FontFace {
public:
    explicit BakedFontFace(std::shared_ptr<const BakedFace> face) : face_(std::move(face)) {}
    bool Glyph(uint32_t codepoint, GlyphMask& glyph) override {
        auto found = face_->glyphs.find(codepoint);
        if (found == face_->glyphs.end()) return false;
        glyph = found->second;
        return true;
    }

private:
    // Shared with the registration, so fonts outlive a removed file.
    std::shared_ptr<const BakedFace> face_;
};

// The game's baked file is about 120 KB; a font file's limit holds for it too.
constexpr uint64_t MAX_BAKED_FILE_BYTES = 32 << 20;

bool ReadBakedFile(const std::string& path, std::vector<BakedFace>& faces) {
    std::optional<std::vector<uint8_t>> bytes = ReadRegularFile(path.c_str(), MAX_BAKED_FILE_BYTES);
    return bytes && ParseBakedFaces(std::string(bytes->begin(), bytes->end()), faces);
}

}  // namespace

std::unique_ptr<FontFace> OpenRegisteredFace(const std::string& family, int size, bool italic) {
    auto registered = registeredFaces.find(FaceKey{family, size, italic});
    if (registered == registeredFaces.end()) return nullptr;
    return std::make_unique<BakedFontFace>(registered->second.face);
}

// The number of families the baked file holds, as the desktop counts the
// faces of the font file; 0 without a readable baked file.
int KitAddFontFile(const char* path) {
    std::vector<BakedFace> faces;
    if (!path || !ReadBakedFile(std::string(path) + BAKED_GLYPHS_SUFFIX, faces)) return 0;
    std::set<std::string> families;
    for (BakedFace& face : faces) {
        families.insert(face.request.family);
        FaceKey key{face.request.family, face.request.size, face.request.italic};
        registeredFaces[key] = RegisteredFace{path, std::make_shared<const BakedFace>(std::move(face))};
    }
    return int(families.size());
}

// Called at shut-down. Fonts already created from the file keep working.
int KitRemoveFontFile(const char* path) {
    if (!path) return 0;
    std::set<std::string> families;
    for (auto face = registeredFaces.begin(); face != registeredFaces.end();) {
        if (face->second.path == path) {
            families.insert(std::get<0>(face->first));
            face = registeredFaces.erase(face);
        } else {
            ++face;
        }
    }
    return int(families.size());
}

// The baked glyphs and the PNG decoder need no library started or stopped.
bool StartLoaders() { return true; }
void StopLoaders() {}
