// The kit's sound: handles, the playback buffers of in-memory sounds
// (effects, voices), streamed sounds (music, one playing at a time), the
// volume law and the call record. The chosen backend's audio output decodes
// and plays; on the headless backend it runs silent, so loads decode and the
// buffer bookkeeping holds while nothing is heard.
#include "platform/audio.h"

#include "platform/audio_output.h"
#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/kit.h"

#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

enum SoundLoadMode { SOUND_LOAD_DECODED = 0, SOUND_LOAD_STREAMED = 3 };
enum SoundPlayType { SOUND_PLAY_ONCE = 1, SOUND_PLAY_LOOP = 3 };

struct Sound {
    std::string path;                       // exactly as the game passed it
    std::unique_ptr<DecodedSound> decoded;  // in-memory sound
    std::unique_ptr<StreamedTrack> track;   // streamed sound
    std::vector<int> channels;              // one output channel per playback buffer
    int nextBuffer = 0;
    int level = AUDIO_FULL_LEVEL;
};

struct AudioState {
    AudioOutput* output = nullptr;  // the backend's, from AudioStart to AudioStop
    bool outputOpen = false;
    SoundLoadMode loadMode = SOUND_LOAD_DECODED;
    std::map<int, Sound> sounds;
    int nextHandle = SOUND_HANDLE_BASE;
    int trackHandle = -1;  // the streamed sound last started, -1 for none
};

AudioState audio;

Sound* FindSound(int handle) {
    auto it = audio.sounds.find(handle);
    return it == audio.sounds.end() ? nullptr : &it->second;
}

void StopSoundPlayback(int handle, Sound& sound) {
    for (int channel : sound.channels) audio.output->HaltChannel(channel);
    if (sound.track && audio.trackHandle == handle) {
        audio.output->HaltTrack();
        audio.trackHandle = -1;
    }
}

void FreeSound(int handle, Sound& sound) {
    StopSoundPlayback(handle, sound);
    sound.decoded.reset();
    sound.track.reset();
    for (int channel : sound.channels) audio.output->GiveBackChannel(channel);
}

// Sound calls are always part of the record on a backend that asks for it
// (the headless one); on others only while the tools record.
void RecordSoundCall(const char* op, std::initializer_list<int64_t> args, int handle) {
    if (!ChosenBackend().RecordsEverySoundCall() && !KitRecordingDrawCalls()) return;
    const Sound* sound = FindSound(handle);
    KitRecordCall(op, args, sound ? sound->path : std::string());
}

}  // namespace

// Called by KitInit with the backend's output. Never fails: without any
// output loads return -1 and the game runs silent.
void AudioStart(AudioOutput& output) {
    audio = AudioState();
    audio.output = &output;
    audio.outputOpen = output.Open();
}

// Called by KitEnd: frees every live sound and closes the output.
void AudioStop() {
    for (auto& [handle, sound] : audio.sounds) FreeSound(handle, sound);
    audio.sounds.clear();
    if (audio.output) audio.output->Close();
    audio = AudioState();
}

// Called by KitDeleteHandle for handles in the sound range.
bool ReleaseSoundHandle(int handle) {
    auto it = audio.sounds.find(handle);
    if (it == audio.sounds.end()) return false;
    FreeSound(handle, it->second);
    audio.sounds.erase(it);
    return true;
}

// Called by the tests to watch a sound's buffers on the output.
std::vector<int> SoundBufferChannels(int handle) {
    const Sound* sound = FindSound(handle);
    return sound ? sound->channels : std::vector<int>();
}

// Called by the tests to check what the output will play.
std::vector<int16_t> SoundSamples(int handle) {
    const Sound* sound = FindSound(handle);
    return sound && sound->decoded ? sound->decoded->Samples() : std::vector<int16_t>();
}

// Called by the sound bank and the music list before their loads.
int KitSetSoundLoadMode(int mode) {
    if (mode != SOUND_LOAD_DECODED && mode != SOUND_LOAD_STREAMED) return -1;
    audio.loadMode = static_cast<SoundLoadMode>(mode);
    return 0;
}

// Called at start-up for every effect, voice and music track. The reuse
// argument is always -1 (a new handle), the only kind the kit makes. Out of
// memory, the sound is left out like any other that fails to load.
int KitLoadSound(const char* path, int buffers, int) {
    if (!audio.outputOpen || !path || buffers < 1) return -1;
    try {
        Sound sound;
        sound.path = path;
        if (audio.loadMode == SOUND_LOAD_STREAMED) {
            sound.track = audio.output->LoadTrack(path);
            if (!sound.track) return -1;
        } else {
            sound.decoded = audio.output->LoadSound(path);
            if (!sound.decoded) return -1;
            sound.channels.reserve(size_t(buffers));
            for (int buffer = 0; buffer < buffers; ++buffer) sound.channels.push_back(audio.output->TakeChannel());
        }
        const int handle = audio.nextHandle;
        audio.sounds.emplace(handle, std::move(sound));
        ++audio.nextHandle;
        return handle;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

// Called by the sound bank and the music list after loading; later plays of
// the handle use the new level.
int KitSetSoundVolume(int volume, int handle) {
    if (handle == -1) return -1;
    RecordSoundCall("SetSoundVolume", {volume, handle}, handle);
    Sound* sound = FindSound(handle);
    if (!sound) return -1;
    sound->level = KitVolumeToMixerLevel(volume);
    return 0;
}

// Called by the scenes and fighters for every effect, voice and track.
// Every play starts from the top, the only way the game plays.
int KitPlaySound(int handle, int playType, int fromTop) {
    if (handle == -1) return -1;
    RecordSoundCall("PlaySound", {handle, playType, fromTop}, handle);
    Sound* sound = FindSound(handle);
    if (!sound || (playType != SOUND_PLAY_ONCE && playType != SOUND_PLAY_LOOP)) return -1;
    bool looped = playType == SOUND_PLAY_LOOP;
    if (sound->track) {
        if (!audio.output->PlayTrack(*sound->track, sound->level, looped)) return -1;
        audio.trackHandle = handle;
        return 0;
    }
    // Each play takes the next buffer in turn, cutting it short if it still sounds.
    int channel = sound->channels[sound->nextBuffer];
    sound->nextBuffer = (sound->nextBuffer + 1) % static_cast<int>(sound->channels.size());
    audio.output->HaltChannel(channel);
    return audio.output->PlaySound(channel, *sound->decoded, sound->level, looped) ? 0 : -1;
}

// Called when music or a sound must end now: stops every playback of the handle.
int KitStopSound(int handle) {
    if (handle == -1) return -1;
    RecordSoundCall("StopSound", {handle}, handle);
    Sound* sound = FindSound(handle);
    if (!sound) return -1;
    StopSoundPlayback(handle, *sound);
    return 0;
}
