// The software framebuffer: plain boxes, the blend and tint settings, and
// access for tests and tools (screenshots: screenshot.cpp). Pictures and text are drawn by images.cpp and
// fonts.cpp into the same buffer.
#include <algorithm>
#include <cstring>

#include "platform/core.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

uint32_t framebuffer[FB_WIDTH * FB_HEIGHT];
DrawState drawState;

void ResetFramebuffer() {
    std::fill(std::begin(framebuffer), std::end(framebuffer), 0u);
    drawState = DrawState{};
}

static void FillSpan(int x1, int x2, int y, uint32_t colour) {
    if (y < 0 || y >= FB_HEIGHT) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, FB_WIDTH);
    if (x1 >= x2) return;
    std::fill(framebuffer + y * FB_WIDTH + x1, framebuffer + y * FB_WIDTH + x2, colour);
}

// Called by the main loop for the ground, the battle screen for its bars and
// the select for its grid outlines. Boxes are never tinted or blended.
int KitFillBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (KitRecordingDrawCalls()) KitRecordCall("FillBox", {x1, y1, x2, y2, colour, filled});
    if (x1 >= x2 || y1 >= y2) return 0;
    colour &= 0xFFFFFF;
    if (filled) {
        int top = std::max(y1, 0), bottom = std::min(y2, FB_HEIGHT);
        int left = std::max(x1, 0), right = std::min(x2, FB_WIDTH);
        if (top >= bottom || left >= right) return 0;
        // One row is filled, the others copy it: the ground covers the whole
        // screen every frame, and a block copy is several times faster than
        // storing pixel by pixel.
        FillSpan(left, right, top, colour);
        const uint32_t* first = framebuffer + top * FB_WIDTH + left;
        for (int y = top + 1; y < bottom; ++y)
            std::memcpy(framebuffer + y * FB_WIDTH + left, first, size_t(right - left) * sizeof(uint32_t));
        return 0;
    }
    FillSpan(x1, x2, y1, colour);
    FillSpan(x1, x2, y2 - 1, colour);
    for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, FB_HEIGHT); ++y) {
        FillSpan(x1, x1 + 1, y, colour);
        FillSpan(x2 - 1, x2, y, colour);
    }
    return 0;
}

// Called by the fighters and the select around their tinted pictures.
// Modes other than subtractive draw plainly.
int KitSetBlend(int mode, int parameter) {
    if (KitRecordingDrawCalls()) KitRecordCall("SetBlend", {mode, parameter});
    drawState.blendMode = mode == KIT_BLEND_SUBTRACT ? KIT_BLEND_SUBTRACT : KIT_BLEND_PLAIN;
    drawState.blendParameter = std::clamp(parameter, 0, 255);
    return 0;
}

int KitSetTint(int r, int g, int b) {
    if (KitRecordingDrawCalls()) KitRecordCall("SetTint", {r, g, b});
    drawState.tint[0] = std::clamp(r, 0, 255);
    drawState.tint[1] = std::clamp(g, 0, 255);
    drawState.tint[2] = std::clamp(b, 0, 255);
    return 0;
}

const uint32_t* KitFramebuffer() { return framebuffer; }
