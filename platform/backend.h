#pragma once
// What the kit needs from the machine it runs on: somewhere to show the
// framebuffer, the keyboard, a clock and a sound output. The shared kit code
// (framebuffer, pictures, fonts, handles, sound handles, the call record)
// reaches the machine only through this; each backend lives in files of its
// own, and backend_choice.cpp picks the one in use.
#include <cstdint>
#include <string>

class AudioOutput;

struct WindowSettings {
    bool windowed = false;  // otherwise full screen
    std::string title;
};

constexpr uint32_t KIT_CLOCK_MASK = 0x7FFFFFFF;  // the kit's clock is 31 bits wide and wraps to 0

class Backend {
public:
    virtual ~Backend() = default;

    // Called by KitInit first. False after one line on stderr saying why.
    virtual bool Start(const WindowSettings& settings) = 0;
    // Undoes Start: called by KitEnd, and by KitInit when a later step fails.
    virtual void Stop() = 0;
    // Called by every KitEnd, started or not, last: drops what was set up
    // for one run so the next starts afresh.
    virtual void EndRun() = 0;

    // Shows the 800x600 framebuffer (0x00RRGGBB, row by row) as the next frame.
    virtual void Present(const uint32_t* pixels) = 0;
    // Handles pending messages. True once the player asked to quit; it stays asked.
    virtual bool QuitRequested() = 0;
    // Sets 1 at the DirectInput scan code of every key down; the 256 bytes come zeroed.
    virtual void ReadKeyboard(uint8_t keys[256]) = 0;
    // Milliseconds, KIT_CLOCK_MASK wide.
    virtual int NowMs() = 0;
    // Returns once ms (more than 0) milliseconds have passed.
    virtual void WaitMs(int ms) = 0;

    // Where the kit's sounds are decoded and played.
    virtual AudioOutput& Audio() = 0;
    // True when every sound call goes into the call record, not only while
    // drawing calls are recorded.
    virtual bool RecordsEverySoundCall() const = 0;

    // A modal message with one OK button. False where none can be shown.
    virtual bool ShowMessage(const char* text, const char* caption) = 0;
    // Whether the game keeps its window when another window takes the focus.
    virtual void SetRunInBackground(bool on) = 0;
};

// The backend every kit call goes to: the headless one from KitUseHeadless
// until the next KitEnd, the players' one otherwise.
Backend& ChosenBackend();
// Called by KitEnd: the next run is the players' unless KitUseHeadless is called again.
void ResetBackendChoice();
