// The SDL backend's window: an 800x600 picture shown in a window or scaled
// to fill the desktop with its aspect kept, presented on the vertical blank
// where the display has one to offer.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstring>

#include "platform/core.h"
#include "platform/sdl_window.h"

static SDL_Window* window = nullptr;
static SDL_Renderer* renderer = nullptr;
static SDL_Texture* texture = nullptr;
static bool quitRequested = false;

// SDL quietly falls back to an invisible driver when no display answers; a
// player would then stare at nothing, so that counts as failure unless the
// driver was chosen on purpose.
static bool ReachedNoDisplay() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// SDL waits for the vertical blank by presenting through OpenGL. An X
// server without direct rendering (Xvfb and other virtual displays) leaves
// Mesa's software rasterizer as the only OpenGL: some 80 MiB of compiler in
// the game's memory, a copy on the processor all the same, and no screen to
// scan out.
// DRI2 and DRI3 hand Mesa's hardware drivers a device; NV-GLX is NVIDIA's.
static bool DisplayRendersDirectly(SDL_Window* shown) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode, firstEvent, firstError;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &firstEvent, &firstError)) return true;
    }
    return false;
#else
    (void)shown;
    return true;
#endif
}

// Without direct rendering SDL's software renderer writes the window itself.
// These are ordinary hints, so SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment still decide.
static void ChoosePresentation(SDL_Window* shown) {
    if (DisplayRendersDirectly(shown)) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

static bool Fail(const char* what, const char* why) {
    std::fprintf(stderr, "drumash: %s: %s\n", what, why);
    VideoStop();
    return false;
}

// Called by the SDL backend's start.
bool VideoStart(const WindowSettings& settings) {
    quitRequested = false;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "drumash: cannot start the video: %s\n", SDL_GetError());
        return false;
    }
    if (ReachedNoDisplay())
        return Fail("cannot open a window", "no display found (is DISPLAY or WAYLAND_DISPLAY set?)");
    Uint32 flags = settings.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FB_WIDTH,
                              FB_HEIGHT, flags);
    if (!window) return Fail("cannot open a window", SDL_GetError());
    ChoosePresentation(window);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return Fail("cannot create a renderer", SDL_GetError());
    if (SDL_RenderSetLogicalSize(renderer, FB_WIDTH, FB_HEIGHT) != 0)
        return Fail("cannot scale the picture", SDL_GetError());
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, FB_WIDTH, FB_HEIGHT);
    if (!texture) return Fail("cannot create the screen texture", SDL_GetError());
    return true;
}

// Called by every KitFlip: one upload of the framebuffer, then the present.
void VideoPresent(const uint32_t* pixels) {
    SDL_UpdateTexture(texture, nullptr, pixels, FB_WIDTH * sizeof(uint32_t));
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// Called by every KitProcessMessages. Once quit was asked it stays asked.
bool VideoQuitRequested() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested = true;
    }
    return quitRequested;
}

void VideoStop() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool VideoHasWindow() { return window != nullptr; }
