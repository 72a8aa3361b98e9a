#pragma once
// Where the kit's sound is decoded and heard. The kit's sound code keeps the
// handles, the playback buffers with their rotation, the volume law and the
// call record; an output only loads, plays on a channel, halts and frees.
#include <cstdint>
#include <memory>
#include <vector>

// Playback levels are linear, from silence at 0 to full at AUDIO_FULL_LEVEL.
constexpr int AUDIO_FULL_LEVEL = 128;

// A sound decoded whole into memory, played on channels; freed when destroyed.
class DecodedSound {
public:
    virtual ~DecodedSound() = default;
    // The samples as the output plays them: 16-bit, its channels interleaved.
    virtual std::vector<int16_t> Samples() const = 0;
};

// A track streamed from its file as it plays; freed when destroyed.
class StreamedTrack {
public:
    virtual ~StreamedTrack() = default;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Called by KitInit. False when no output could be opened; the kit then
    // loads no sound. Close is called either way.
    virtual bool Open() = 0;
    virtual void Close() = 0;

    // Null when the file cannot be read as a sound or a track.
    virtual std::unique_ptr<DecodedSound> LoadSound(const char* path) = 0;
    virtual std::unique_ptr<StreamedTrack> LoadTrack(const char* path) = 0;

    // A channel no other playback buffer holds, until it is given back.
    virtual int TakeChannel() = 0;
    virtual void GiveBackChannel(int channel) = 0;

    // Starts the sound from its top on a silent channel. False when it did not start.
    virtual bool PlaySound(int channel, const DecodedSound& sound, int level, bool looped) = 0;
    virtual void HaltChannel(int channel) = 0;
    // Starts the track from its top in place of any other. False when it did not start.
    virtual bool PlayTrack(const StreamedTrack& track, int level, bool looped) = 0;
    virtual void HaltTrack() = 0;
};

// The headless backend's output: it loads and decodes as the players' output
// of the same build does and is never heard. Each build defines it.
AudioOutput& SilentAudioOutput();
