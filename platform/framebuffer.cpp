// The software framebuffer: plain boxes, the blend and tint settings, and
// access for tests and tools. Pictures and text are drawn by images.cpp and
// fonts.cpp into the same buffer.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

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

namespace {

// A write-only SDL_RWops that keeps what the PNG encoder writes in memory:
// SDL_image does not report a failed write, so the file itself is written
// here, where every error is seen.
std::vector<uint8_t>& EncodedBytes(SDL_RWops* context) {
    return *static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
}
size_t KeepWritten(SDL_RWops* context, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    try {
        EncodedBytes(context).insert(EncodedBytes(context).end(), bytes, bytes + size * count);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return count;
}
Sint64 EncodedSize(SDL_RWops* context) { return Sint64(EncodedBytes(context).size()); }
// Only the end can be told: the encoder writes straight through.
Sint64 TellEnd(SDL_RWops* context, Sint64 offset, int whence) {
    return offset == 0 && whence != RW_SEEK_SET ? EncodedSize(context) : -1;
}
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int CloseNothing(SDL_RWops*) { return 0; }

bool EncodeFramebufferPng(std::vector<uint8_t>& png) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(framebuffer, FB_WIDTH, FB_HEIGHT, 32, FB_WIDTH * 4, SDL_PIXELFORMAT_RGB888);
    SDL_RWops* sink = SDL_AllocRW();
    bool encoded = surface && sink;
    if (encoded) {
        sink->type = SDL_RWOPS_UNKNOWN;
        sink->hidden.unknown.data1 = &png;
        sink->size = EncodedSize;
        sink->seek = TellEnd;
        sink->read = ReadNothing;
        sink->write = KeepWritten;
        sink->close = CloseNothing;
        encoded = IMG_SavePNG_RW(surface, sink, 0) == 0 && !png.empty();
    }
    if (sink) SDL_FreeRW(sink);
    if (surface) SDL_FreeSurface(surface);
    return encoded;
}

// False unless every byte reached the file (a full disk shows at the flush
// or the close).
bool WriteWholeFile(const char* path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool KitSaveScreenshot(const char* path) {
    std::vector<uint8_t> png;
    return path && EncodeFramebufferPng(png) && WriteWholeFile(path, png);
}
