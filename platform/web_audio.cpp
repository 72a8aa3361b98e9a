// Web Audio behind the kit's sound, through the page (web/kit_library.js).
#include "platform/web_audio.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/regular_file.h"
#include "platform/wav_check.h"

// The page's side, in web/kit_library.js.
extern "C" {
int drumash_audio_find(const char* path);
int drumash_audio_sample_count(int sound);
void drumash_audio_copy_samples(int sound, int16_t* out);
void drumash_audio_play(int channel, int sound, double gain, int looped);
void drumash_audio_halt(int channel);
void drumash_audio_play_track(int sound, double gain, int looped);
void drumash_audio_halt_track();
}

namespace {

// A sound the page decoded, by the page's number for it.
class PageSound final : public DecodedSound {
public:
    explicit PageSound(int id) : id(id) {}
    // 16-bit, its channels interleaved, as the page rounds its samples.
    std::vector<int16_t> Samples() const override {
        std::vector<int16_t> samples(size_t(drumash_audio_sample_count(id)));
        drumash_audio_copy_samples(id, samples.data());
        return samples;
    }
    const int id;
};

// A track the page decoded whole: only a decoded buffer loops without a gap.
class PageTrack final : public StreamedTrack {
public:
    explicit PageTrack(int id) : id(id) {}
    const int id;
};

// The page knows its files by their absolute paths in the page's file system.
int FindDecoded(const char* path) {
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(path, error)) return -1;
    return drumash_audio_find(std::filesystem::absolute(path).lexically_normal().c_str());
}

double Gain(int level) { return double(level) / AUDIO_FULL_LEVEL; }

int PageId(const DecodedSound& sound) { return static_cast<const PageSound&>(sound).id; }
int PageId(const StreamedTrack& track) { return static_cast<const PageTrack&>(track).id; }

}  // namespace

// The page decoded everything it could before the game started.
bool WebAudioOutput::Open() {
    freeChannels_.clear();
    channelCount_ = 0;
    return true;
}

void WebAudioOutput::Close() {
    freeChannels_.clear();
    channelCount_ = 0;
}

// A WAV the desktop refuses is refused here too, though the browser would
// decode it: both builds have the same sounds, or the same empty slots.
std::unique_ptr<DecodedSound> WebAudioOutput::LoadSound(const char* path) {
    std::optional<std::vector<uint8_t>> file = ReadRegularFile(path, WAV_MAX_FILE_BYTES);
    if (!file || !ReadWavLayout(*file)) return nullptr;
    const int id = FindDecoded(path);
    return id < 0 ? nullptr : std::make_unique<PageSound>(id);
}

std::unique_ptr<StreamedTrack> WebAudioOutput::LoadTrack(const char* path) {
    const int id = FindDecoded(path);
    return id < 0 ? nullptr : std::make_unique<PageTrack>(id);
}

int WebAudioOutput::TakeChannel() {
    if (freeChannels_.empty()) return channelCount_++;
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

void WebAudioOutput::GiveBackChannel(int channel) { freeChannels_.push_back(channel); }

// The output is only ever handed sounds and tracks it loaded itself.
bool WebAudioOutput::PlaySound(int channel, const DecodedSound& sound, int level, bool looped) {
    if (mode_ == AUDIBLE) drumash_audio_play(channel, PageId(sound), Gain(level), looped);
    return true;
}

void WebAudioOutput::HaltChannel(int channel) {
    if (mode_ == AUDIBLE) drumash_audio_halt(channel);
}

bool WebAudioOutput::PlayTrack(const StreamedTrack& track, int level, bool looped) {
    if (mode_ == AUDIBLE) drumash_audio_play_track(PageId(track), Gain(level), looped);
    return true;
}

void WebAudioOutput::HaltTrack() {
    if (mode_ == AUDIBLE) drumash_audio_halt_track();
}

AudioOutput& SilentAudioOutput() {
    static WebAudioOutput output{WebAudioOutput::SILENT};
    return output;
}
