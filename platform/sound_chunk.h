#pragma once
// Decoding an in-memory sound for the mixer, which must be open.
#include <SDL.h>
#include <SDL_mixer.h>

// Called by the mixer output for a sound loaded whole. Null when the file cannot
// be read as a sound.
Mix_Chunk* LoadSoundChunk(const char* path);
