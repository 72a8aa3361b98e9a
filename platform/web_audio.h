#pragma once
// The browser build's sound output on Web Audio. The page decodes every
// sound and track file before the game starts (web/page/audio.js); a load
// here finds the decoded file by its path. Levels are linear, as on the
// desktop's mixer: the kit's volume law has already made them.
#include <vector>

#include "platform/audio_output.h"

class WebAudioOutput final : public AudioOutput {
public:
    enum Mode {
        AUDIBLE,  // the players' output: plays through the page
        SILENT,   // the headless backend's: loads as the audible one does, plays nothing
    };
    explicit WebAudioOutput(Mode mode) : mode_(mode) {}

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
    Mode mode_;
    std::vector<int> freeChannels_;  // channels given back, taken again first
    int channelCount_ = 0;
};
