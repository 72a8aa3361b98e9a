// drumash-glyphs: bakes the glyphs of the game's fonts for the browser build.
//
//   drumash-glyphs [--data DIR] OUTDIR
//
// Starts the kit headless in DIR (default: the working folder), registers the
// font file and creates the fonts exactly as the game does, and writes every
// glyph of every face they opened to OUTDIR/<font file><BAKED_GLYPHS_SUFFIX>.
// Exit status 0, 2 for a bad argument, 1 when nothing could be baked or written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/fonts.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "tools/glyphs/bake.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string dataDir, outDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (outDir.empty() && !arg.empty() && arg[0] != '-') {
            outDir = fs::absolute(arg).string();
        } else {
            std::fprintf(stderr, "usage: drumash-glyphs [--data DIR] OUTDIR\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: drumash-glyphs [--data DIR] OUTDIR\n");
        return 2;
    }
    std::error_code error;
    if (!dataDir.empty()) fs::current_path(dataDir, error);
    if (error) {
        std::fprintf(stderr, "--data %s: %s\n", dataDir.c_str(), error.message().c_str());
        return 2;
    }

    KitUseHeadless();
    if (KitInit() != 0) return 1;
    RegisterFontFile();
    LoadFonts();
    std::vector<BakedFace> faces = BakeOpenedFaces();
    UnregisterFontFile();
    KitEnd();
    if (faces.empty()) {
        std::fprintf(stderr, "%s: no face to bake\n", fontFilePath);
        return 1;
    }

    const fs::path out = fs::path(outDir) / (std::string(fontFilePath) + BAKED_GLYPHS_SUFFIX);
    fs::create_directories(out.parent_path(), error);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const std::string bytes = SerializeBakedFaces(faces);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (error || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write the baked glyphs\n", out.c_str());
        return 1;
    }
    size_t glyphs = 0;
    for (const BakedFace& face : faces) glyphs += face.glyphs.size();
    std::printf("%s: %zu faces, %zu glyphs\n", out.c_str(), faces.size(), glyphs);
    return 0;
}
