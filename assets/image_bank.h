#pragma once
// Every picture of the game, loaded once into fixed slots. The fighters'
// slots follow the roster's picture folders; the backgrounds go by stage.
#include <array>
#include <cstdint>
#include <string>

#include "fighters/roster.h"
#include "scenes/stages.h"

constexpr int IMAGE_SLOTS = 100;  // the pictures fill the first slots, the rest stay -1
static_assert(PICTURE_FILE_COUNT <= IMAGE_SLOTS, "every picture has a slot");

extern std::array<int32_t, IMAGE_SLOTS> IMAGE_BANK;
extern std::array<int32_t, STAGE_COUNT> BG_IMAGES;

// The file of a picture slot below PICTURE_FILE_COUNT, such as
// "image/chara/wang/Yasumi.png" for slot 33.
std::string PicturePath(int32_t slot);

void LoadImageBank();
void LoadBackgrounds();
void ReleaseImageBank();
void ReleaseBackgrounds();
