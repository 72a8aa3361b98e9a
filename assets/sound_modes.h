#pragma once
// Argument values of the kit's sound operations, as the assets pass them.

constexpr int LOAD_DECODED = 0;      // KitSetSoundLoadMode: whole file decoded at load
constexpr int LOAD_STREAMED = 3;     // KitSetSoundLoadMode: streamed from the file while playing
constexpr int PLAYBACK_BUFFERS = 3;  // KitLoadSound: up to three plays of one sound overlap
constexpr int NEW_HANDLE = -1;       // KitLoadSound: always a new handle
constexpr int PLAY_ONCE = 1;         // KitPlaySound play types
constexpr int PLAY_LOOP = 3;
constexpr int FROM_TOP = 1;  // KitPlaySound: start from the beginning
