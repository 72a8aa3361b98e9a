#pragma once
// Glyph masks baked from a font file by the desktop's renderer, for builds
// that have no renderer of their own (the browser's). One baked file holds
// every glyph of every face the game opens from one font file.
//
// The file, all numbers little-endian 32-bit:
//   "DRUMASH GLYPHS 1\n", face count, then per face:
//     family length, family bytes, size, italic (0 or 1), glyph count, then
//     per glyph, by rising code point: code point, left, top, width, height,
//     advance, then the mask, width x height bits row by row, most
//     significant bit first, padded with 0 bits to a whole byte.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/font_faces.h"

// A font file's baked glyphs sit beside where the file would be, under its
// name with this added.
constexpr const char* BAKED_GLYPHS_SUFFIX = ".glyphs";

struct BakedFace {
    FaceRequest request;
    std::map<uint32_t, GlyphMask> glyphs;  // every code point the face provides
};

std::string SerializeBakedFaces(const std::vector<BakedFace>& faces);
// False for anything that is not a whole, well-formed baked file.
bool ParseBakedFaces(const std::string& bytes, std::vector<BakedFace>& faces);
