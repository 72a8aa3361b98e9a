// Start and end of the library the desktop's loaders need: SDL_ttf for
// fonts, on every backend. PNG pictures need nothing started (png_file.cpp).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "platform/core.h"

bool StartLoaders() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "drumash: cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    return true;
}

// SDL_Quit also clears the hints the backends and the sound output left.
void StopLoaders() {
    TTF_Quit();
    SDL_Quit();
}
