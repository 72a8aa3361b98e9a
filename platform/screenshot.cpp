// Screenshots of the framebuffer for the tools, written by SDL_image: the
// desktop build only, where frames written at any time are byte for byte
// the files they always were.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/core.h"
#include "platform/headless.h"

bool KitSaveScreenshot(const char* path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(framebuffer, FB_WIDTH, FB_HEIGHT, 32, FB_WIDTH * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
