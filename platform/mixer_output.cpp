// SDL_mixer behind the kit's sound. A cut-off WAV is a failed load, and a
// WAV the mixer can take as it is skips SDL_mixer's conversion (see
// sound_chunk.cpp).
#include "platform/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "platform/sound_chunk.h"

static_assert(AUDIO_FULL_LEVEL == MIX_MAX_VOLUME, "kit levels are the mixer's");

namespace {

// The sound bank holds 29 effects of three buffers each; reserving their
// channels at start spares growing the mixer while the bank loads.
constexpr int RESERVED_MIXER_CHANNELS = 29 * 3;
constexpr int MIXER_CHUNK_SAMPLES = 1024;

class MixerSound final : public DecodedSound {
public:
    explicit MixerSound(Mix_Chunk* chunk) : chunk(chunk) {}
    ~MixerSound() override { Mix_FreeChunk(chunk); }
    std::vector<int16_t> Samples() const override {
        std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
        return samples;
    }
    Mix_Chunk* const chunk;
};

class MixerTrack final : public StreamedTrack {
public:
    explicit MixerTrack(Mix_Music* music) : music(music) {}
    ~MixerTrack() override { Mix_FreeMusic(music); }
    Mix_Music* const music;
};

int Loops(bool looped) { return looped ? -1 : 0; }

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, MIXER_CHUNK_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool OpenSilentMixer() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return OpenMixer();
}

}  // namespace

// Never leaves the kit without sound on a machine without a device: the
// dummy driver still decodes.
bool MixerOutput::Open() {
    freeChannels_.clear();
    allocatedChannels_ = 0;
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    open_ = device_ == SILENT ? OpenSilentMixer() : (OpenMixer() || OpenSilentMixer());
    if (!open_) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    allocatedChannels_ = Mix_AllocateChannels(RESERVED_MIXER_CHANNELS);
    for (int channel = allocatedChannels_ - 1; channel >= 0; --channel) freeChannels_.push_back(channel);
    return true;
}

void MixerOutput::Close() {
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    SDL_ResetHint(SDL_HINT_WAVE_TRUNCATION);
    open_ = false;
    freeChannels_.clear();
    allocatedChannels_ = 0;
}

std::unique_ptr<DecodedSound> MixerOutput::LoadSound(const char* path) {
    Mix_Chunk* chunk = LoadSoundChunk(path);
    return chunk ? std::make_unique<MixerSound>(chunk) : nullptr;
}

std::unique_ptr<StreamedTrack> MixerOutput::LoadTrack(const char* path) {
    Mix_Music* music = Mix_LoadMUS(path);
    return music ? std::make_unique<MixerTrack>(music) : nullptr;
}

// Grows the mixer when no channel is free.
int MixerOutput::TakeChannel() {
    if (freeChannels_.empty()) {
        int grown = allocatedChannels_ + RESERVED_MIXER_CHANNELS;
        Mix_AllocateChannels(grown);
        for (int channel = grown - 1; channel >= allocatedChannels_; --channel) freeChannels_.push_back(channel);
        allocatedChannels_ = grown;
    }
    int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

void MixerOutput::GiveBackChannel(int channel) { freeChannels_.push_back(channel); }

// The output is only ever handed sounds and tracks it loaded itself.
bool MixerOutput::PlaySound(int channel, const DecodedSound& sound, int level, bool looped) {
    Mix_Volume(channel, level);
    return Mix_PlayChannel(channel, static_cast<const MixerSound&>(sound).chunk, Loops(looped)) == channel;
}

void MixerOutput::HaltChannel(int channel) { Mix_HaltChannel(channel); }

bool MixerOutput::PlayTrack(const StreamedTrack& track, int level, bool looped) {
    Mix_VolumeMusic(level);
    return Mix_PlayMusic(static_cast<const MixerTrack&>(track).music, Loops(looped)) == 0;
}

void MixerOutput::HaltTrack() { Mix_HaltMusic(); }

// On the desktop the dummy driver decodes and mixes into nothing.
AudioOutput& SilentAudioOutput() {
    static MixerOutput output{MixerOutput::SILENT};
    return output;
}
