// In-memory sounds in the mixer's own format. The file is read whole (a
// regular file only) and checked (wav_check.h) before SDL sees any of it.
// Mix_LoadWAV sends every sample through floats, which takes twice as long
// as reading the file and shaves the lowest step off each sample; a 16-bit
// WAV at the mixer's rate needs at most its one channel repeated, which is
// exact. Anything else goes through SDL_mixer's conversion, handed only the
// checked samples behind a header of our own.
#include "platform/sound_chunk.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/regular_file.h"
#include "platform/wav_check.h"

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

// 16-bit samples at the mixer's rate, as many channels as the mixer or one.
bool TakenAsItIs(const WavLayout& wav, const MixerFormat& mixer, Uint16 mixerFormat) {
    return mixerFormat == AUDIO_S16LSB && wav.bitsPerSample == 16 && wav.rate == mixer.rate &&
           (wav.channels == mixer.channels || wav.channels == 1);
}

// The samples copied out, the one channel repeated into each of the mixer's.
Mix_Chunk* ChunkAsItIs(const WavLayout& wav, const MixerFormat& mixer, const std::vector<uint8_t>& file) {
    const size_t frames = wav.dataBytes / (wav.channels * sizeof(int16_t));
    const size_t length = frames * mixer.channels * sizeof(int16_t);
    auto* samples = static_cast<int16_t*>(SDL_malloc(length));
    if (!samples) return nullptr;
    const uint8_t* data = file.data() + wav.dataOffset;
    if (wav.channels == mixer.channels) {
        std::memcpy(samples, data, length);
    } else {
        for (size_t frame = 0; frame < frames; ++frame) {
            int16_t mono;
            std::memcpy(&mono, data + frame * sizeof(int16_t), sizeof mono);
            for (size_t channel = 0; channel < mixer.channels; ++channel)
                samples[frame * mixer.channels + channel] = mono;
        }
    }
    return OwningChunk(reinterpret_cast<Uint8*>(samples), length);
}

}  // namespace

Mix_Chunk* LoadSoundChunk(const char* path) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
    const MixerFormat mixer{uint32_t(rate), uint32_t(channels), uint32_t(SDL_AUDIO_BITSIZE(format) / 8)};

    std::optional<std::vector<uint8_t>> file = ReadRegularFile(path, WAV_MAX_FILE_BYTES);
    if (!file) return nullptr;
    std::optional<WavLayout> wav = ReadWavLayout(*file);
    if (!wav || !ConvertedLengthAcceptable(*wav, mixer)) return nullptr;
    if (TakenAsItIs(*wav, mixer, format)) return ChunkAsItIs(*wav, mixer, *file);
    const std::vector<uint8_t> checked = CanonicalWav(*wav, *file);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(checked.data(), int(checked.size())), 1);
}
