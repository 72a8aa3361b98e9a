#pragma once
// Baking the glyphs of the game's fonts for the browser build, which has no
// font renderer: every glyph of every face the fonts created so far opened,
// as this build's renderer draws it.
#include <vector>

#include "platform/baked_glyphs.h"

// One baked face per distinct face opened, in the order first opened.
std::vector<BakedFace> BakeOpenedFaces();
