// The kit's lifecycle and main-loop services, the same on every backend:
// what differs between machines is asked of the chosen backend.
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/backend.h"
#include "platform/core.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

static bool started = false;
static WindowSettings windowSettings;
static std::function<void()> flipHook;
static std::function<void()> messageHook;
static bool quitRequested = false;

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
    windowSettings.windowed = windowed != 0;
    return 0;
}

int KitSetWindowTitle(const char* title) {
    windowSettings.title = title ? title : "";
    return 0;
}

// Called once by the shell at start-up (and again by tests after KitEnd).
int KitInit() {
    if (started) {
        std::fprintf(stderr, "drumash: cannot start the kit: it is already running\n");
        return -1;
    }
    quitRequested = false;
    ResetFramebuffer();
    Backend& backend = ChosenBackend();
    if (!backend.Start(windowSettings)) return -1;
    if (!StartLoaders()) {
        backend.Stop();
        return -1;
    }
    AudioStart(backend.Audio());
    started = true;
    return 0;
}

// Called once by the shell after the last frame. Every picture and font
// still held goes, the fonts the game never deletes itself included.
int KitEnd() {
    ReleaseAllImages();
    ReleaseAllFonts();
    Backend& backend = ChosenBackend();
    if (started) {
        AudioStop();
        backend.Stop();
        StopLoaders();
    }
    started = false;
    backend.EndRun();
    ResetBackendChoice();
    return 0;
}

// The loop never waits for focus anyway; this keeps a full-screen window
// from minimising when another window takes the focus.
int KitSetRunInBackground(int on) {
    ChosenBackend().SetRunInBackground(on != 0);
    return 0;
}

// Every drawing call already goes to the framebuffer that KitFlip shows.
int KitSetDrawTargetBack() { return 0; }

// Called once before the first frame and at the end of every frame.
int KitProcessMessages() {
    if (messageHook) messageHook();
    if (quitRequested) return -1;
    return ChosenBackend().QuitRequested() ? -1 : 0;
}

// Called by the main loop once per drawn frame.
int KitFlip() {
    ChosenBackend().Present(framebuffer);
    if (flipHook) flipHook();
    return 0;
}

// Called by the main loop's pacing, again and again while it waits.
int KitNowMs() { return ChosenBackend().NowMs(); }

// Called by the main loop once per frame with 1.
int KitWaitMs(int ms) {
    if (ms > 0) ChosenBackend().WaitMs(ms);
    return 0;
}

// Called by the keyboard snapshot at the top of every frame.
int KitGetKeyboard(uint8_t buffer[256]) {
    std::memset(buffer, 0, 256);
    ChosenBackend().ReadKeyboard(buffer);
    return 0;
}
