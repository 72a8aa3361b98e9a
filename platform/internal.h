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

class AudioOutput;

// Audio lifecycle, called by KitInit with the backend's output and by KitEnd.
// Starting never fails: when the output cannot open, no sound loads and the
// game runs silent.
void AudioStart(AudioOutput& output);
void AudioStop();

// Release of one handle of each kind; false when the handle is not live.
bool ReleaseImageHandle(int handle);
bool ReleaseSoundHandle(int handle);
bool ReleaseFontHandle(int handle);

// Recording of kit calls (see headless.h).
bool KitRecordingDrawCalls();
void KitRecordCall(const char* op, std::initializer_list<int64_t> args, std::string text = {});
