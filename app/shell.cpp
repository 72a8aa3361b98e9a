// Start-up and shut-down. The assets are loaded in a fixed order before the
// first pass and released in a fixed order after the last.
#include "app/shell.h"

#include <cstring>

#include "app/screen.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "platform/kit.h"

namespace {

constexpr int COLOUR_DEPTH = 32;
constexpr int REFRESH_HZ = 60;
constexpr int KIT_FAILED = -1;

}  // namespace

int FullScreenFromArgs(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-window") == 0) return 0;
    }
    return 1;
}

void LoadAssets() {
    LoadImageBank();
    LoadBackgrounds();
    RegisterFontFile();
    LoadFonts();
    ScanBgm();
    LoadSoundBank();
}

void ReleaseAssets() {
    ReleaseImageBank();
    ReleaseBackgrounds();
    UnregisterFontFile();
    ReleaseBgm();
    ReleaseSoundBank();
}

bool StartGame(int fullScreen) {
    KitSetLogOutput(0);
    KitSetGraphMode(SCREEN_WIDTH, SCREEN_HEIGHT, COLOUR_DEPTH, REFRESH_HZ);
    if (fullScreen == 0) KitSetWindowed(1);
    KitSetWindowTitle(WINDOW_TITLE);
    if (KitInit() == KIT_FAILED) return false;
    KitSetRunInBackground(1);
    KitSetDrawTargetBack();
    LoadAssets();
    return true;
}

void EndGame() {
    ReleaseAssets();
    KitEnd();
}
