#pragma once
// Shared between the platform core's own files (framebuffer, images, fonts,
// backends); neither the game nor the audio files include it.
#include <cstdint>
#include <string>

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

// Headless KitEnd: the next run starts with no keys and the clock at 0.
void ResetKeySource();
void ResetVirtualClock();

// The SDL window behind the SDL backend. VideoStart returns false after
// printing one line on stderr saying why.
struct VideoSettings {
    bool windowed = false;
    std::string title;
};
bool VideoStart(const VideoSettings& settings);
void VideoPresent(const uint32_t* pixels);
bool VideoQuitRequested();  // pumps the pending events
void VideoStop();
bool VideoHasWindow();

// The DirectInput scan code of an SDL scancode (a USB usage id); 0 when the
// key has none.
int DirectInputKeyCode(int sdlScancode);
