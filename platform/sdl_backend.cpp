// The players' backend on SDL2: a window, the physical keyboard, the
// performance counter and the machine's audio device.
#include <SDL.h>

#include "platform/backend.h"
#include "platform/mixer_output.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_window.h"

namespace {

class SdlBackendImpl final : public Backend {
public:
    bool Start(const WindowSettings& settings) override { return VideoStart(settings); }
    void Stop() override { VideoStop(); }
    void EndRun() override {}

    void Present(const uint32_t* pixels) override { VideoPresent(pixels); }
    bool QuitRequested() override { return VideoQuitRequested(); }
    void ReadKeyboard(uint8_t keys[256]) override { ReadSdlKeyboard(keys); }

    // Whole milliseconds of the performance counter (since boot):
    // SDL_GetTicks64 rounds up for part of every second, so once a second
    // one of its milliseconds lasts a fraction of one and pacing falls short
    // of 17 ms.
    int NowMs() override {
        uint64_t counter = SDL_GetPerformanceCounter();
        uint64_t frequency = SDL_GetPerformanceFrequency();
        uint64_t ms = counter / frequency * 1000 + counter % frequency * 1000 / frequency;
        return int(ms & KIT_CLOCK_MASK);
    }

    // Busy-waits on purpose: a sleep could oversleep the frame.
    void WaitMs(int ms) override {
        uint64_t start = SDL_GetPerformanceCounter();
        uint64_t ticks = SDL_GetPerformanceFrequency() * uint64_t(ms) / 1000;
        while (SDL_GetPerformanceCounter() - start < ticks) {
        }
    }

    AudioOutput& Audio() override { return audio; }
    bool RecordsEverySoundCall() const override { return false; }

    // Without a window (no display) there is nothing to show it over.
    bool ShowMessage(const char* text, const char* caption) override {
        return VideoHasWindow() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) == 0;
    }

    void SetRunInBackground(bool on) override { SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, on ? "0" : "1"); }

private:
    MixerOutput audio{MixerOutput::DEVICE_OR_SILENT};
};

}  // namespace

Backend& SdlBackend() {
    static SdlBackendImpl backend;
    return backend;
}
