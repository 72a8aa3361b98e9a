// Screenshots of the framebuffer for the tools, encoded by SDL_image: the
// desktop build only, where frames written at any time are byte for byte
// the files they always were.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <new>
#include <vector>

#include "platform/core.h"
#include "platform/headless.h"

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
