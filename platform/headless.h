#pragma once
// Controls of the headless backend, for tests and tools: no window, a
// scripted keyboard, a virtual clock and recorded audio. The framebuffer and
// the loaders are the same as the SDL backend's.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Chooses the headless backend for the next KitInit (call before it).
void KitUseHeadless();
// Called by every KitGetKeyboard in headless mode to fill the 256 key bytes
// (already zeroed). Unset: no key is ever down.
void KitSetKeySource(std::function<void(uint8_t keys[256])> source);
// Called after every KitFlip (both backends), once the frame is complete.
void KitSetFlipHook(std::function<void()> hook);
// Called first thing in every KitProcessMessages (both backends): right
// after the main loop's pacing wait, the moment the next pass is paced from.
void KitSetMessageHook(std::function<void()> hook);
// Makes the next KitProcessMessages return -1 (both backends), as a closed
// window does, so that a tool or benchmark can end the game from a hook.
// KitInit clears the request.
void KitRequestQuit();
// The virtual clock: KitNowMs advances it by 1 ms per reading, KitWaitMs by
// the time waited. Setting it lets tests start near the 2^31 wrap.
void KitSetVirtualClock(int ms);

// The current framebuffer: 800x600 pixels, 0x00RRGGBB, row by row.
const uint32_t* KitFramebuffer();
// Writes the framebuffer as a PNG file. Returns false on failure.
bool KitSaveScreenshot(const char* path);

// One recorded kit call: its name without "Kit", its integer arguments in
// call order (colours as their 0xRRGGBB value), and its text: the formatted
// text, or the path the image or sound handle was loaded from.
struct KitCall {
    std::string op;
    std::vector<int64_t> args;
    std::string text;
};
// Audio calls (SetSoundVolume, PlaySound, StopSound) on handles other than -1 are always
// recorded in headless mode; drawing calls (FillBox, DrawImage,
// DrawImageMirrored, SetBlend, SetTint, DrawText, DrawString) only while
// recording is on, exactly as made, -1 handles included. Works on both
// backends. KitTakeRecordedCalls returns and clears the record.
void KitRecordDrawCalls(bool on);
std::vector<KitCall> KitTakeRecordedCalls();
