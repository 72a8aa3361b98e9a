#pragma once
// Shared between the platform's own files; the game never includes it.
#include <cstdint>
#include <initializer_list>
#include <string>

// Handle ranges, so KitDeleteHandle can tell the kinds apart.
constexpr int IMAGE_HANDLE_BASE = 0;
constexpr int SOUND_HANDLE_BASE = 1 << 24;
constexpr int FONT_HANDLE_BASE = 2 << 24;
constexpr int HANDLE_RANGE = 1 << 24;

bool KitIsHeadless();

// Audio lifecycle, called by KitInit and KitEnd of either backend. Starting
// never fails: without a usable device the game loads its sounds and runs silent.
void AudioStart(bool headless);
void AudioStop();

// Release of one handle of each kind; false when the handle is not live.
bool ReleaseImageHandle(int handle);
bool ReleaseSoundHandle(int handle);
bool ReleaseFontHandle(int handle);

// Recording of kit calls (see headless.h).
bool KitRecordingDrawCalls();
void KitRecordCall(const char* op, std::initializer_list<int64_t> args, std::string text = {});
