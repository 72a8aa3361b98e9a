#pragma once
// The kit's own pixel font, used when a font face is unknown or lacks a
// character, so that text always shows.
#include <cstdint>

constexpr int BUILTIN_GLYPH_COLUMNS = 5;
constexpr int BUILTIN_GLYPH_ROWS = 8;       // rows 0..6 carry the capitals, row 7 the descenders
constexpr int BUILTIN_ADVANCE_COLUMNS = 6;  // one blank column between characters

// The glyph's rows, '#' for a set pixel; nullptr for a character it lacks.
const char* const* BuiltinGlyphRows(uint32_t codepoint);
