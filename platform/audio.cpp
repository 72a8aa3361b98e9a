// The kit's sound on SDL_mixer. In-memory sounds (effects, voices) are
// Mix_Chunks played on mixer channels of their own, one per playback buffer;
// streamed sounds (music) are Mix_Music, of which one plays at a time. The
// headless backend runs the same code on SDL's dummy audio driver, so loads
// decode and the buffer bookkeeping holds while nothing is heard.
#include "platform/audio.h"

#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/sound_chunk.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

enum SoundLoadMode { SOUND_LOAD_DECODED = 0, SOUND_LOAD_STREAMED = 3 };
enum SoundPlayType { SOUND_PLAY_ONCE = 1, SOUND_PLAY_LOOP = 3 };

// The sound bank holds 29 effects of three buffers each; reserving their
// channels at start spares growing the mixer while the bank loads.
constexpr int RESERVED_MIXER_CHANNELS = 29 * 3;
constexpr int MIXER_CHUNK_SAMPLES = 1024;

struct Sound {
    std::string path;                // exactly as the game passed it
    Mix_Chunk* chunk = nullptr;      // in-memory sound
    Mix_Music* music = nullptr;      // streamed sound
    std::vector<int> channels;       // one mixer channel per playback buffer
    int nextBuffer = 0;
    int mixerLevel = MIX_MAX_VOLUME;
};

struct AudioState {
    bool mixerOpen = false;
    SoundLoadMode loadMode = SOUND_LOAD_DECODED;
    std::map<int, Sound> sounds;
    int nextHandle = SOUND_HANDLE_BASE;
    std::vector<int> freeChannels;   // mixer channels no live sound owns
    int allocatedChannels = 0;
    int musicHandle = -1;            // the streamed sound last started, -1 for none
};

AudioState audio;

Sound* FindSound(int handle)
{
    auto it = audio.sounds.find(handle);
    return it == audio.sounds.end() ? nullptr : &it->second;
}

// Takes a free mixer channel, growing the mixer when none is left.
int TakeChannel()
{
    if (audio.freeChannels.empty()) {
        int grown = audio.allocatedChannels + RESERVED_MIXER_CHANNELS;
        Mix_AllocateChannels(grown);
        for (int channel = grown - 1; channel >= audio.allocatedChannels; --channel)
            audio.freeChannels.push_back(channel);
        audio.allocatedChannels = grown;
    }
    int channel = audio.freeChannels.back();
    audio.freeChannels.pop_back();
    return channel;
}

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, MIXER_CHUNK_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Opens the mixer on the dummy driver: it decodes and mixes into nothing.
bool OpenSilentMixer()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return OpenMixer();
}

void StopSoundPlayback(int handle, Sound& sound)
{
    for (int channel : sound.channels)
        Mix_HaltChannel(channel);
    if (sound.music && audio.musicHandle == handle) {
        Mix_HaltMusic();
        audio.musicHandle = -1;
    }
}

void FreeSound(int handle, Sound& sound)
{
    StopSoundPlayback(handle, sound);
    if (sound.chunk)
        Mix_FreeChunk(sound.chunk);
    if (sound.music)
        Mix_FreeMusic(sound.music);
    for (int channel : sound.channels)
        audio.freeChannels.push_back(channel);
}

// Sound calls are always part of the headless record; on the SDL backend
// only while the tools record.
void RecordSoundCall(const char* op, std::initializer_list<int64_t> args, int handle)
{
    if (!KitIsHeadless() && !KitRecordingDrawCalls())
        return;
    const Sound* sound = FindSound(handle);
    KitRecordCall(op, args, sound ? sound->path : std::string());
}

} // namespace

// Called by KitInit of either backend. Never fails: without a device the
// mixer runs on the dummy driver, and without any mixer loads return -1.
void AudioStart(bool headless)
{
    audio = AudioState();
    // A cut-off WAV is a failed load, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    audio.mixerOpen = headless ? OpenSilentMixer() : (OpenMixer() || OpenSilentMixer());
    if (!audio.mixerOpen)
        return;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    audio.allocatedChannels = Mix_AllocateChannels(RESERVED_MIXER_CHANNELS);
    for (int channel = audio.allocatedChannels - 1; channel >= 0; --channel)
        audio.freeChannels.push_back(channel);
}

// Called by KitEnd of either backend: frees every live sound and closes the mixer.
void AudioStop()
{
    for (auto& [handle, sound] : audio.sounds)
        FreeSound(handle, sound);
    audio.sounds.clear();
    if (audio.mixerOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    SDL_ResetHint(SDL_HINT_WAVE_TRUNCATION);
    audio = AudioState();
}

// Called by KitDeleteHandle for handles in the sound range.
bool ReleaseSoundHandle(int handle)
{
    auto it = audio.sounds.find(handle);
    if (it == audio.sounds.end())
        return false;
    FreeSound(handle, it->second);
    audio.sounds.erase(it);
    return true;
}

// Called by the tests to watch a sound's buffers on the mixer.
std::vector<int> SoundBufferChannels(int handle)
{
    const Sound* sound = FindSound(handle);
    return sound ? sound->channels : std::vector<int>();
}

// Called by the tests to check what the mixer will play.
std::vector<int16_t> SoundSamples(int handle)
{
    const Sound* sound = FindSound(handle);
    if (!sound || !sound->chunk)
        return {};
    std::vector<int16_t> samples(sound->chunk->alen / sizeof(int16_t));
    std::memcpy(samples.data(), sound->chunk->abuf, samples.size() * sizeof(int16_t));
    return samples;
}

// Called by the sound bank and the music list before their loads.
int KitSetSoundLoadMode(int mode)
{
    if (mode != SOUND_LOAD_DECODED && mode != SOUND_LOAD_STREAMED)
        return -1;
    audio.loadMode = static_cast<SoundLoadMode>(mode);
    return 0;
}

// Called at start-up for every effect, voice and music track. The reuse
// argument is always -1 (a new handle), the only kind the kit makes.
int KitLoadSound(const char* path, int buffers, int)
{
    if (!audio.mixerOpen || !path || buffers < 1)
        return -1;
    Sound sound;
    sound.path = path;
    if (audio.loadMode == SOUND_LOAD_STREAMED) {
        sound.music = Mix_LoadMUS(path);
        if (!sound.music)
            return -1;
    } else {
        sound.chunk = LoadSoundChunk(path);
        if (!sound.chunk)
            return -1;
        for (int buffer = 0; buffer < buffers; ++buffer)
            sound.channels.push_back(TakeChannel());
    }
    int handle = audio.nextHandle++;
    audio.sounds.emplace(handle, std::move(sound));
    return handle;
}

// Called by the sound bank and the music list after loading; later plays of
// the handle use the new level.
int KitSetSoundVolume(int volume, int handle)
{
    if (handle == -1)
        return -1;
    RecordSoundCall("SetSoundVolume", {volume, handle}, handle);
    Sound* sound = FindSound(handle);
    if (!sound)
        return -1;
    sound->mixerLevel = KitVolumeToMixerLevel(volume);
    return 0;
}

// Called by the scenes and fighters for every effect, voice and track.
// Every play starts from the top, the only way the game plays.
int KitPlaySound(int handle, int playType, int fromTop)
{
    if (handle == -1)
        return -1;
    RecordSoundCall("PlaySound", {handle, playType, fromTop}, handle);
    Sound* sound = FindSound(handle);
    if (!sound || (playType != SOUND_PLAY_ONCE && playType != SOUND_PLAY_LOOP))
        return -1;
    int loops = playType == SOUND_PLAY_LOOP ? -1 : 0;
    if (sound->music) {
        Mix_VolumeMusic(sound->mixerLevel);
        if (Mix_PlayMusic(sound->music, loops) != 0)
            return -1;
        audio.musicHandle = handle;
        return 0;
    }
    // Each play takes the next buffer in turn, cutting it short if it still sounds.
    int channel = sound->channels[sound->nextBuffer];
    sound->nextBuffer = (sound->nextBuffer + 1) % static_cast<int>(sound->channels.size());
    Mix_HaltChannel(channel);
    Mix_Volume(channel, sound->mixerLevel);
    return Mix_PlayChannel(channel, sound->chunk, loops) == channel ? 0 : -1;
}

// Called when music or a sound must end now: stops every playback of the handle.
int KitStopSound(int handle)
{
    if (handle == -1)
        return -1;
    RecordSoundCall("StopSound", {handle}, handle);
    Sound* sound = FindSound(handle);
    if (!sound)
        return -1;
    StopSoundPlayback(handle, *sound);
    return 0;
}
