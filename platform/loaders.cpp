// Start and end of the libraries the loaders decode with: SDL_ttf for fonts
// and SDL_image for PNG pictures, on every backend.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "platform/core.h"

bool StartLoaders() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "drumash: cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    return true;
}

// SDL_Quit also clears the hints the backends and the sound output left.
void StopLoaders() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}
