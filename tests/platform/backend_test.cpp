// The backends: virtual clock, scripted keys, flip hook, recording, the
// keyboard table, and the SDL backend's start with and without a display.
#include "fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "platform/dom_keys.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/sdl_keys.h"

namespace {

using Backend = HeadlessKit;

// The headless clock advances by one millisecond at each reading and wraps at 2^31, so 2147483647
// is followed by 0. KitWaitMs moves the clock without a reading: 2147483645 plus 5 is 2147483650,
// which wraps to 2.
TEST_F(Backend, VirtualClockTicksPerReadingAndWrapsAt31Bits) {
    EXPECT_EQ(KitNowMs(), 0);
    EXPECT_EQ(KitNowMs(), 1);
    KitSetVirtualClock(2147483646);
    EXPECT_EQ(KitNowMs(), 2147483646);
    EXPECT_EQ(KitNowMs(), 2147483647);
    EXPECT_EQ(KitNowMs(), 0);
    KitSetVirtualClock(2147483645);
    KitWaitMs(5);
    EXPECT_EQ(KitNowMs(), 2);
    // Restarting the headless kit in the middle of a test is how these tests check what KitEnd
    // resets; the fixture's TearDown then ends this second run.
    KitEnd();
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    EXPECT_EQ(KitNowMs(), 0) << "KitEnd restarts the virtual clock";
}

// The buffer is filled with 7 first, so any entry the read left untouched would show; with no key
// source, all 256 entries come back zero.
TEST_F(Backend, KeySourceFillsAZeroedBufferOnEveryRead) {
    uint8_t keys[256];
    std::fill(std::begin(keys), std::end(keys), 7);
    KitGetKeyboard(keys);
    EXPECT_EQ(std::count(std::begin(keys), std::end(keys), 0), 256) << "no source: no key down";

    int calls = 0;
    // The source receives a buffer that is already zeroed, as the check inside the lambda proves
    // on each call, and marks a key as down by writing 1.
    KitSetKeySource([&](uint8_t buffer[256]) {
        ++calls;
        EXPECT_EQ(std::count(buffer, buffer + 256, 0), 256);
        buffer[17] = 1;
        buffer[200] = 1;
    });
    std::fill(std::begin(keys), std::end(keys), 7);
    EXPECT_EQ(KitGetKeyboard(keys), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(keys[17], 1);
    EXPECT_EQ(keys[200], 1);
    // Two keys are set, so 254 of the 256 entries stay zero; every 7 written before the read is
    // gone.
    EXPECT_EQ(std::count(std::begin(keys), std::end(keys), 0), 254);

    KitEnd();
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    KitGetKeyboard(keys);
    // After the restart, the old lambda, which refers to this test's locals, is no longer called.
    EXPECT_EQ(calls, 1) << "KitEnd drops the key source";
}

// The hook runs once per KitFlip, and only until KitEnd; the restarted kit starts with no hook.
TEST_F(Backend, FlipCallsTheHookUntilKitEnd) {
    int flips = 0;
    KitSetFlipHook([&] { ++flips; });
    KitFlip();
    KitFlip();
    EXPECT_EQ(flips, 2);
    EXPECT_EQ(KitProcessMessages(), 0);
    KitEnd();
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    KitFlip();
    EXPECT_EQ(flips, 2);
}

// Only calls made between KitRecordDrawCalls(true) and KitRecordDrawCalls(false) are kept, in
// order, with integer arguments in args and any text in text.
TEST_F(Backend, RecordsDrawingCallsExactlyAsMadeWhileOn) {
    int picture = LoadPicture(1, 1, {0xFF000000});
    std::string path = scratch / "picture0.png";
    int font = KitCreateFont("NoSuchFace", 16, 1, 1, -1, 1, 0, -1);
    KitFillBox(1, 2, 3, 4, 0xFFFFFF, 1);
    EXPECT_TRUE(KitTakeRecordedCalls().empty()) << "recording is off";

    KitRecordDrawCalls(true);
    EXPECT_TRUE(KitRecordingDrawCalls());
    KitFillBox(0, 525, 800, 600, 0x000000, 1);
    KitSetBlend(3, 255);
    KitSetTint(0, 255, 255);
    KitDrawImage(-5, 75, picture, 1);
    KitDrawImageMirrored(5, 6, -1, 1);
    // DrawText records the printf-style formatted string, so "%3d %%" with 42 becomes " 42 %", and
    // the format arguments do not appear in args.
    KitDrawText(240, 175, 0xFF0000, font, "%3d %%", 42);
    KitDrawString(270, 250, "K.O.", 0xFFFFFF, -1, 0, 0);
    KitRecordDrawCalls(false);
    KitFillBox(1, 2, 3, 4, 0xFFFFFF, 1);

    std::vector<KitCall> calls = KitTakeRecordedCalls();
    ASSERT_EQ(calls.size(), 7u);
    auto expect = [&](size_t i, const char* op, std::vector<int64_t> args, const std::string& text) {
        EXPECT_EQ(calls[i].op, op) << i;
        EXPECT_EQ(calls[i].args, args) << op;
        EXPECT_EQ(calls[i].text, text) << op;
    };
    expect(0, "FillBox", {0, 525, 800, 600, 0x000000, 1}, "");
    expect(1, "SetBlend", {3, 255}, "");
    expect(2, "SetTint", {0, 255, 255}, "");
    // A picture's recorded text is the file it was loaded from; LoadPicture names its first file
    // picture0.png, which matches path.
    expect(3, "DrawImage", {-5, 75, picture, 1}, path);
    // Handle -1 is recorded as given, with no text, even though it draws nothing.
    expect(4, "DrawImageMirrored", {5, 6, -1, 1}, "");
    expect(5, "DrawText", {240, 175, 0xFF0000, font}, " 42 %");
    // For DrawString the string moves out of the argument list into text, leaving six integers.
    expect(6, "DrawString", {270, 250, 0xFFFFFF, -1, 0, 0}, "K.O.");
    EXPECT_TRUE(KitTakeRecordedCalls().empty()) << "taking clears the record";
}

// Each case pairs a USB usage id with the DirectInput code the table must return; usage 0 gives 0,
// the value that means no code.
TEST(KeyboardTable, MapsPhysicalKeysToDirectInputCodes) {
    // SDL scancodes are USB HID usage ids.
    struct Case {
        int usb, directInput;
        const char* key;
    };
    const Case cases[] = {{4, 30, "A"},
                          {26, 17, "W"},
                          {22, 31, "S"},
                          {7, 32, "D"},
                          {21, 19, "R"},
                          {41, 1, "Escape"},
                          {82, 200, "Up"},
                          {80, 203, "Left"},
                          {79, 205, "Right"},
                          {81, 208, "Down"},
                          {30, 2, "1"},
                          {39, 11, "0"},
                          {44, 57, "Space"},
                          {40, 28, "Return"},
                          {58, 59, "F1"},
                          {69, 88, "F12"},
                          {225, 42, "Left shift"},
                          {229, 54, "Right shift"},
                          {224, 29, "Left ctrl"},
                          {228, 157, "Right ctrl"},
                          {89, 79, "Keypad 1"},
                          {88, 156, "Keypad enter"},
                          {76, 211, "Delete"},
                          {0, 0, "none"}};
    for (const Case& key : cases) EXPECT_EQ(DirectInputKeyCode(key.usb), key.directInput) << key.key;

    std::set<int> seen;
    // Every usage below 512 is probed. A nonzero code seen twice would make two physical keys
    // indistinguishable to the caller.
    for (int usb = 0; usb < 512; ++usb) {
        int code = DirectInputKeyCode(usb);
        if (code == 0) continue;
        EXPECT_TRUE(seen.insert(code).second) << "two keys share code " << code;
    }
    // Guards against a table that passes the spot checks but covers few keys.
    EXPECT_GE(seen.size(), 100u);
}

// The browser build reads keys by KeyboardEvent.code: the same physical keys,
// the same scan codes.
TEST(KeyboardTable, TheBrowserNamesTheSameKeysAsSdl) {
    const std::pair<const char*, int> gameKeys[] = {
        {"Escape", 1}, {"KeyW", 17},     {"KeyR", 19},       {"KeyA", 30},        {"KeyS", 31},
        {"KeyD", 32},  {"ArrowUp", 200}, {"ArrowLeft", 203}, {"ArrowRight", 205}, {"ArrowDown", 208}};
    for (auto [code, directInput] : gameKeys) EXPECT_EQ(DirectInputKeyCodeOfDomCode(code), directInput) << code;
    // Lookup is by exact name: a longer name and an empty string both give 0.
    EXPECT_EQ(DirectInputKeyCodeOfDomCode("KeyWW"), 0);
    EXPECT_EQ(DirectInputKeyCodeOfDomCode(""), 0);

    std::set<int> sdl, browser;
    for (int usb = 0; usb < 512; ++usb)
        if (int code = DirectInputKeyCode(usb)) sdl.insert(code);
    for (const std::string& name : KnownDomCodes()) {
        int code = DirectInputKeyCodeOfDomCode(name);
        EXPECT_TRUE(browser.insert(code).second) << name << ": two keys share code " << code;
    }
    // Equal sets show that both tables cover exactly the same keys, not only the ten listed above.
    EXPECT_EQ(browser, sdl);
}

// Sets or clears environment variables for one test and puts them back.
class Environment {
public:
    // Only the first Set of a name records its earlier value, so setting a name twice still
    // restores the value it had before the test; a null value unsets the variable.
    void Set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts back every recorded name and unsets those that were absent at their first Set.
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // Each name maps to its value before the first Set, with nullopt for a variable that was not
    // defined.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SdlBackend, WithoutADisplayKitInitFailsWithOneLine) {
    Environment environment;
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);
    environment.Set("SDL_VIDEODRIVER", nullptr);
    // Without a runtime folder the Wayland client library adds its own complaint.
    TempFolder runtime;
    environment.Set("XDG_RUNTIME_DIR", runtime.path().c_str());
    testing::internal::CaptureStderr();
    int result = KitInit();
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -1);
    // Counting newlines enforces the one-line rule: a second complaint from any library would make
    // the count 2.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("display"), std::string::npos) << message;
    // KitEnd is called even though start-up failed.
    KitEnd();
}

// A headless run ends with its KitEnd: the next KitInit is the SDL backend's.
TEST(SdlBackend, RunsOnAnExplicitlyChosenDummyDriverAfterAHeadlessRun) {
    // A headless start and end first shows that choosing headless lasts only until KitEnd.
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    KitEnd();
    Environment environment;
    // SDL's dummy drivers need neither a display nor a sound device.
    environment.Set("SDL_VIDEODRIVER", "dummy");
    environment.Set("SDL_AUDIODRIVER", "dummy");
    KitSetWindowed(1);
    KitSetWindowTitle("test");
    ASSERT_EQ(KitInit(), 0);
    // Drains anything already recorded, so the emptiness check below concerns only KitPlaySound.
    KitTakeRecordedCalls();
    KitPlaySound(SOUND_HANDLE_BASE, 1, 1);
    EXPECT_TRUE(KitTakeRecordedCalls().empty()) << "recorded as only the headless backend records sound calls";
    int flips = 0;
    KitSetFlipHook([&] { ++flips; });
    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    EXPECT_EQ(KitFlip(), 0);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(KitProcessMessages(), 0);
    int before = KitNowMs();
    KitWaitMs(2);
    // Real time now passes: at least 2 ms elapse across the wait, unlike the headless clock, which
    // counts readings.
    EXPECT_GE(KitNowMs() - before, 2);
    EXPECT_EQ(KitEnd(), 0);
    // Clears the hook, whose lambda refers to this test's local flips, so no later flip can reach
    // that variable.
    KitSetFlipHook(nullptr);
}

}  // namespace
