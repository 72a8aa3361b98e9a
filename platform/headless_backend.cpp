// The backend of tests and tools: no window, a scripted keyboard, a virtual
// clock so that runs are repeatable, and sound decoded by a silent output
// with every sound call recorded.
#if !defined(__EMSCRIPTEN__)
#include <SDL_hints.h>
#endif

#include <functional>
#include <utility>

#include "platform/audio_output.h"
#include "platform/backend.h"
#include "platform/headless.h"

namespace {

std::function<void(uint8_t keys[256])> keySource;
uint32_t virtualMs = 0;

class HeadlessBackendImpl final : public Backend {
public:
    // On the desktop, SDL turns SIGINT and SIGTERM into a quit event once
    // its audio starts, and nothing here reads events: without its handlers,
    // Ctrl-C and kill end a tool at once with the status every shell
    // expects. A page's replay mode has no signals and no SDL.
    bool Start(const WindowSettings&) override {
#if !defined(__EMSCRIPTEN__)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#endif
        return true;
    }
    void Stop() override {}
    // The hooks, keys and clock a test or tool set up end with its run.
    void EndRun() override {
        KitSetFlipHook(nullptr);
        KitSetMessageHook(nullptr);
        keySource = nullptr;
        virtualMs = 0;
    }

    void Present(const uint32_t*) override {}
    bool QuitRequested() override { return false; }
    void ReadKeyboard(uint8_t keys[256]) override {
        if (keySource) keySource(keys);
    }

    // Every reading lets 1 ms pass, so the main loop's pacing always ends.
    int NowMs() override {
        int now = int(virtualMs);
        virtualMs = (virtualMs + 1) & KIT_CLOCK_MASK;
        return now;
    }
    void WaitMs(int ms) override { virtualMs = (virtualMs + uint32_t(ms)) & KIT_CLOCK_MASK; }

    AudioOutput& Audio() override { return SilentAudioOutput(); }
    bool RecordsEverySoundCall() const override { return true; }

    bool ShowMessage(const char*, const char*) override { return false; }
    void SetRunInBackground(bool) override {}
};

}  // namespace

Backend& HeadlessBackend() {
    static HeadlessBackendImpl backend;
    return backend;
}

void KitSetKeySource(std::function<void(uint8_t keys[256])> source) { keySource = std::move(source); }

void KitSetVirtualClock(int ms) { virtualMs = uint32_t(ms) & KIT_CLOCK_MASK; }
