// In-memory sounds in the mixer's own format. Mix_LoadWAV sends every sample
// through floats, which takes twice as long as reading the file and shaves
// the lowest step off each sample; a 16-bit WAV at the mixer's rate needs at
// most its one channel repeated, which is exact. Anything else still goes
// through SDL_mixer.
#include "platform/sound_chunk.h"

#include <cstddef>
#include <cstdint>

namespace {

// A chunk that owns its samples: Mix_FreeChunk frees them with SDL_free.
Mix_Chunk* OwningChunk(Uint8* samples, size_t length) {
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(length));
    if (!chunk) {
        SDL_free(samples);
        return nullptr;
    }
    chunk->allocated = 1;
    return chunk;
}

// Null when the file is no WAV the mixer can take without converting.
Mix_Chunk* ChunkFromPlainWave(const char* path) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return nullptr;
    SDL_AudioSpec wave;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path, &wave, &samples, &length)) return nullptr;
    bool plain = wave.format == AUDIO_S16SYS && wave.freq == rate;
    if (plain && wave.channels == channels) return OwningChunk(samples, length);
    if (!plain || wave.channels != 1) {
        SDL_FreeWAV(samples);
        return nullptr;
    }
    size_t frames = length / sizeof(int16_t);
    size_t spreadLength = frames * static_cast<size_t>(channels) * sizeof(int16_t);
    auto* spread = spreadLength <= UINT32_MAX ? static_cast<int16_t*>(SDL_malloc(spreadLength)) : nullptr;
    if (spread) {
        const auto* mono = reinterpret_cast<const int16_t*>(samples);
        for (size_t frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < channels; ++channel)
                spread[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)] = mono[frame];
    }
    SDL_FreeWAV(samples);
    return spread ? OwningChunk(reinterpret_cast<Uint8*>(spread), spreadLength) : nullptr;
}

}  // namespace

Mix_Chunk* LoadSoundChunk(const char* path) {
    if (Mix_Chunk* chunk = ChunkFromPlainWave(path)) return chunk;
    return Mix_LoadWAV(path);
}
