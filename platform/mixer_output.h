#pragma once
// The sound output on SDL_mixer, used by both the SDL and the headless
// backend: in-memory sounds are Mix_Chunks on mixer channels, streamed
// tracks Mix_Music, of which one plays at a time.
#include <vector>

#include "platform/audio_output.h"

class MixerOutput final : public AudioOutput {
public:
    enum Device {
        DEVICE_OR_SILENT,  // the machine's audio device, or the dummy driver when it has none
        SILENT,            // always the dummy driver: it decodes and mixes into nothing
    };
    explicit MixerOutput(Device device) : device_(device) {}

    bool Open() override;
    void Close() override;
    std::unique_ptr<DecodedSound> LoadSound(const char* path) override;
    std::unique_ptr<StreamedTrack> LoadTrack(const char* path) override;
    int TakeChannel() override;
    void GiveBackChannel(int channel) override;
    bool PlaySound(int channel, const DecodedSound& sound, int level, bool looped) override;
    void HaltChannel(int channel) override;
    bool PlayTrack(const StreamedTrack& track, int level, bool looped) override;
    void HaltTrack() override;

private:
    Device device_;
    bool open_ = false;
    std::vector<int> freeChannels_;  // mixer channels no playback buffer holds
    int allocatedChannels_ = 0;
};
