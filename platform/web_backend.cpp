// The players' backend of the browser build: the page's canvas, the keys the
// page reports, the browser's clock and Web Audio. The page paces the passes
// with the browser's timers (web/page/pacing.js); this only answers the kit.
#include <cstring>

#include "platform/backend.h"
#include "platform/core.h"
#include "platform/dom_keys.h"
#include "platform/web.h"
#include "platform/web_audio.h"

// The page's side, in web/kit_library.js.
extern "C" {
void drumash_present(const uint8_t* rgba);
double drumash_now_ms();
}

namespace {

constexpr int KEY_COUNT = 256;
constexpr int RGBA_BYTES = 4;
constexpr uint8_t OPAQUE = 0xFF;

uint8_t keysDown[KEY_COUNT];
bool recordsEverySoundCall = false;
// The framebuffer as the canvas takes it: red, green, blue, alpha bytes.
uint8_t canvasPixels[FB_WIDTH * FB_HEIGHT * RGBA_BYTES];

class BrowserBackendImpl final : public Backend {
public:
    // The page made the canvas and decoded the sounds before the game started.
    bool Start(const WindowSettings&) override { return true; }
    void Stop() override {}
    void EndRun() override {}

    void Present(const uint32_t* pixels) override {
        uint8_t* out = canvasPixels;
        for (int i = 0; i < FB_WIDTH * FB_HEIGHT; ++i, out += RGBA_BYTES) {
            out[0] = uint8_t(pixels[i] >> 16);
            out[1] = uint8_t(pixels[i] >> 8);
            out[2] = uint8_t(pixels[i]);
            out[3] = OPAQUE;
        }
        drumash_present(canvasPixels);
    }
    // A page is closed by the browser, never asked to quit.
    bool QuitRequested() override { return false; }
    void ReadKeyboard(uint8_t keys[256]) override { std::memcpy(keys, keysDown, KEY_COUNT); }

    int NowMs() override { return int(uint64_t(drumash_now_ms()) & KIT_CLOCK_MASK); }
    // The page's loop waits with the browser's timers and never calls this.
    void WaitMs(int ms) override {
        const double end = drumash_now_ms() + ms;
        while (drumash_now_ms() < end) {
        }
    }

    AudioOutput& Audio() override { return audio; }
    bool RecordsEverySoundCall() const override { return recordsEverySoundCall; }

    bool ShowMessage(const char*, const char*) override { return false; }
    // A page cannot keep full speed in a hidden tab: the browser slows its timers.
    void SetRunInBackground(bool) override {}

private:
    WebAudioOutput audio{WebAudioOutput::AUDIBLE};
};

}  // namespace

Backend& BrowserBackend() {
    static BrowserBackendImpl backend;
    return backend;
}

void WebRecordEverySoundCall(bool on) { recordsEverySoundCall = on; }

// Exported to the page.
extern "C" {

// Called for every key going down (down 1) or up (0), by KeyboardEvent.code.
// Returns the key's scan code, 0 for a key the game has no code for.
int WebKeyEvent(const char* code, int down) {
    const int scanCode = code ? DirectInputKeyCodeOfDomCode(code) : 0;
    if (scanCode != 0) keysDown[scanCode] = down != 0;
    return scanCode;
}

// Called when the page loses the keyboard: it would never hear the keys go up.
void WebKeysReleased() { std::memset(keysDown, 0, sizeof keysDown); }
}
