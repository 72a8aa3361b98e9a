#pragma once
// Every picture of the game, loaded once into fixed slots.
#include <array>
#include <cstdint>

constexpr int IMAGE_SLOTS = 100;   // slots 0..80 are loaded, the rest stay -1
constexpr int IMAGE_FILE_COUNT = 81;
constexpr int STAGE_COUNT = 4;

// Slot numbers that the game names directly.
enum : int {
    IMG_TACHI0 = 0, IMG_TACHI1 = 1, IMG_MAE_STEP = 2, IMG_BACK_STEP = 3,
    IMG_TAORE0 = 4, IMG_TAORE1 = 5, IMG_TAORE2 = 6,
    IMG_HISSATSU_TAORE0 = 7, IMG_HISSATSU_TAORE1 = 8, IMG_HISSATSU_TAORE2 = 9,
    IMG_FIRE = 10, IMG_KAMAE = 11,
};

extern std::array<int32_t, IMAGE_SLOTS> IMAGE_BANK;
extern std::array<int32_t, STAGE_COUNT> BG_IMAGES;

// Path of each loaded slot, e.g. IMAGE_FILES[33] == "image/chara/wang/Yasumi.png".
extern const char* const IMAGE_FILES[IMAGE_FILE_COUNT];
extern const char* const BG_FILES[STAGE_COUNT];

void LoadImageBank();
void LoadBackgrounds();
void ReleaseImageBank();
void ReleaseBackgrounds();
