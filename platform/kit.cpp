// The kit's lifecycle and main-loop services, for both backends: SDL with a
// window, or headless with no display, a scripted keyboard and a virtual clock.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <functional>
#include <utility>

#include "platform/core.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

static bool headlessChosen = false;
static bool started = false;
static VideoSettings videoSettings;
static std::function<void()> flipHook;
static std::function<void()> messageHook;
static bool quitRequested = false;

void KitUseHeadless() { headlessChosen = true; }

bool KitIsHeadless() { return headlessChosen; }

void KitSetFlipHook(std::function<void()> hook) { flipHook = std::move(hook); }

void KitSetMessageHook(std::function<void()> hook) { messageHook = std::move(hook); }

void KitRequestQuit() { quitRequested = true; }

// Called by the shell before KitInit. There is no log file to switch off.
int KitSetLogOutput(int /*on*/) { return 0; }

// Called by the shell before KitInit. The framebuffer is fixed at 800x600 in
// 32-bit colour and the refresh follows the display's vertical blank, so
// only that mode is accepted.
int KitSetGraphMode(int width, int height, int depth, int /*refreshHz*/) {
    return width == FB_WIDTH && height == FB_HEIGHT && depth == 32 ? 0 : -1;
}

// Called by the shell before KitInit when "-window" was given.
int KitSetWindowed(int windowed) {
    videoSettings.windowed = windowed != 0;
    return 0;
}

int KitSetWindowTitle(const char* title) {
    videoSettings.title = title ? title : "";
    return 0;
}

static int FailStart(const char* what, const char* why) {
    std::fprintf(stderr, "drumash: %s: %s\n", what, why);
    return -1;
}

// Called once by the shell at start-up (and again by tests after KitEnd).
int KitInit() {
    if (started) return FailStart("cannot start the kit", "it is already running");
    quitRequested = false;
    ResetFramebuffer();
    if (!headlessChosen && !VideoStart(videoSettings)) return -1;
    if (TTF_Init() != 0) {
        if (!headlessChosen) VideoStop();
        return FailStart("cannot start the font renderer", TTF_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    AudioStart(headlessChosen);
    started = true;
    return 0;
}

// Called once by the shell after the last frame. Every picture and font
// still held goes, the fonts the game never deletes itself included.
int KitEnd() {
    ReleaseAllImages();
    ReleaseAllFonts();
    if (started) {
        AudioStop();
        TTF_Quit();
        IMG_Quit();
        if (!headlessChosen) VideoStop();
        SDL_Quit();
    }
    started = false;
    if (headlessChosen) {
        headlessChosen = false;
        flipHook = nullptr;
        messageHook = nullptr;
        ResetKeySource();
        ResetVirtualClock();
    }
    return 0;
}

// The loop never waits for focus anyway; this keeps a full-screen window
// from minimising when another window takes the focus.
int KitSetRunInBackground(int on) {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, on ? "0" : "1");
    return 0;
}

// Every drawing call already goes to the framebuffer that KitFlip shows.
int KitSetDrawTargetBack() { return 0; }

// Called once before the first frame and at the end of every frame.
int KitProcessMessages() {
    if (messageHook) messageHook();
    if (quitRequested) return -1;
    if (headlessChosen) return 0;
    return VideoQuitRequested() ? -1 : 0;
}

// Called by the main loop once per drawn frame.
int KitFlip() {
    if (!headlessChosen) VideoPresent(framebuffer);
    if (flipHook) flipHook();
    return 0;
}
