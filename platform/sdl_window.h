#pragma once
// The SDL backend's window.
#include <cstdint>

#include "platform/backend.h"

// Returns false after printing one line on stderr saying why.
bool VideoStart(const WindowSettings& settings);
void VideoPresent(const uint32_t* pixels);
bool VideoQuitRequested();  // pumps the pending events
void VideoStop();
bool VideoHasWindow();
