#pragma once
// Shared between the platform core's own files (framebuffer, images, fonts,
// the kit's lifecycle); neither the game nor the audio files include it.
#include <cstdint>

#include "platform/kit.h"

constexpr int FB_WIDTH = 800;
constexpr int FB_HEIGHT = 600;

// The one picture every drawing call writes, 0x00RRGGBB, row by row.
extern uint32_t framebuffer[FB_WIDTH * FB_HEIGHT];

// What KitSetBlend and KitSetTint left in force for the next picture.
struct DrawState {
    int blendMode = KIT_BLEND_PLAIN;
    int blendParameter = 255;
    int tint[3] = {255, 255, 255};
};
extern DrawState drawState;

// KitInit: clears the framebuffer and puts blend and tint back to plain.
void ResetFramebuffer();

// KitEnd: every image or font handle still live is released.
void ReleaseAllImages();
void ReleaseAllFonts();

// The loaders' libraries (the desktop's font renderer): started by KitInit
// after the backend, false after one line on stderr; stopped by KitEnd last
// of all, as they end the SDL library they and the backends use.
bool StartLoaders();
void StopLoaders();
