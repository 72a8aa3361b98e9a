// Loading sounds: decoded WAVs, streamed music, and every file that must give -1.
#include "platform/audio.h"
#include "platform/internal.h"
#include "platform/mixer_output.h"
#include "sound_fixture.h"

#include <algorithm>

namespace {

TEST_F(SoundTest, DecodedWavGivesSoundHandleWithThreeBuffers) {
    int handle = Load(WriteWav("hit.wav", 0.2), LOAD_DECODED);
    // Sound handles lie in [SOUND_HANDLE_BASE, SOUND_HANDLE_BASE + HANDLE_RANGE).
    ASSERT_GE(handle, SOUND_HANDLE_BASE);
    EXPECT_LT(handle, SOUND_HANDLE_BASE + HANDLE_RANGE);
    std::vector<int> channels = SoundBufferChannels(handle);
    // A decoded sound gets one mixer channel per buffer, BUFFERS of them, all distinct.
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_NE(channels[0], channels[1]);
    EXPECT_NE(channels[1], channels[2]);
    EXPECT_NE(channels[0], channels[2]);
}

// The mixer plays 44.1 kHz 16-bit stereo: a WAV in that form, or in mono
// at that rate, reaches it with every sample exactly as in the file.
TEST_F(SoundTest, WavAtTheMixerRateKeepsEverySample) {
    for (uint32_t channels : {1u, 2u}) {
        SCOPED_TRACE(channels);
        const uint32_t frames = 4410;
        int handle = Load(Write("exact.wav", MakeWav(0.1, 44100, channels)), LOAD_DECODED);
        std::vector<int16_t> samples = SoundSamples(handle);
        // 0.1 s at 44100 Hz is 4410 frames, stored as stereo pairs, which gives 8820 samples.
        ASSERT_EQ(samples.size(), 2u * frames);
        for (uint32_t frame = 0; frame < frames; ++frame) {
            ASSERT_EQ(samples[2 * frame], SquareSample(frame, 0)) << "frame " << frame;
            // A mono file is copied into both sides; a stereo file keeps its second channel, one
            // step above the first.
            ASSERT_EQ(samples[2 * frame + 1], SquareSample(frame, channels == 1 ? 0 : 1)) << "frame " << frame;
        }
    }
}

TEST_F(SoundTest, WavAtAnotherRateIsResampledForTheMixer) {
    int handle = Load(WriteWav("slow.wav", 0.5), LOAD_DECODED);
    std::vector<int16_t> samples = SoundSamples(handle);
    // 0.5 s at 44100 Hz in stereo is 44100 samples. The 8 kHz source must land within 1% of that,
    // which is 441 samples.
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.5 * 44100 * 2, 0.5 * 44100 * 2 * 0.01);
    // A sample above 900 shows that the square wave survived the resampling rather than turning
    // silent.
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s > 900; }));
}

TEST_F(SoundTest, WholeSoundBankGetsDistinctChannels) {
    std::string path = WriteWav("step.wav", 0.1);
    std::vector<int> seen;
    // Forty loads of three buffers each need 120 channels, none of them shared.
    for (int i = 0; i < 40; ++i) {
        int handle = Load(path, LOAD_DECODED);
        ASSERT_NE(handle, -1);
        for (int channel : SoundBufferChannels(handle)) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), channel), 0) << "channel " << channel << " shared";
            seen.push_back(channel);
        }
    }
}

TEST_F(SoundTest, EncodedMusicLoadsStreamed) {
    struct Encoder {
        const char* program;
        const char* arguments;
        const char* name;
    };
    const Encoder encoders[] = {{"oggenc", "-Q", "track.ogg"}, {"lame", "--quiet", "track.mp3"}};
    int loaded = 0;
    for (const Encoder& e : encoders) {
        std::string path = Encode(e.program, e.arguments, e.name);
        // A missing encoder skips that format; the test as a whole is skipped only when neither
        // encoder is found.
        if (path.empty()) continue;
        SCOPED_TRACE(e.name);
        int handle = Load(path, LOAD_STREAMED);
        EXPECT_GE(handle, SOUND_HANDLE_BASE);
        // Streamed music has no playback buffers.
        EXPECT_TRUE(SoundBufferChannels(handle).empty());
        ++loaded;
    }
    if (loaded == 0) GTEST_SKIP() << "neither oggenc nor lame is installed";
}

TEST_F(SoundTest, UnreadableFilesGiveMinusOne) {
    std::vector<uint8_t> wav = MakeWav(0.5);
    std::vector<uint8_t> truncated(wav.begin(), wav.begin() + static_cast<long>(wav.size() / 2));
    std::vector<uint8_t> garbage;
    // A fixed byte pattern, the same on every run.
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<uint8_t>(i * 7919 % 251));
    std::string text = "this is not music\n";
    std::vector<uint8_t> textBytes(text.begin(), text.end());
    // Directories named like sound files, so the loader meets a path that exists but is not a
    // file.
    fs::create_directories(dir / "folder.wav");
    fs::create_directories(dir / "folder.mp3");

    struct BadFile {
        const char* what;
        std::string path;
        int mode;
    };
    const BadFile cases[] = {
        {"missing wav", (dir / "missing.wav").string(), LOAD_DECODED},
        {"missing mp3", (dir / "missing.mp3").string(), LOAD_STREAMED},
        {"zero-byte wav", Write("empty.wav", {}), LOAD_DECODED},
        {"zero-byte ogg", Write("empty.ogg", {}), LOAD_STREAMED},
        {"garbage wav", Write("garbage.wav", garbage), LOAD_DECODED},
        {"truncated wav", Write("truncated.wav", truncated), LOAD_DECODED},
        {"garbage mp3", Write("garbage.mp3", garbage), LOAD_STREAMED},
        {"text named mp3", Write("text.mp3", textBytes), LOAD_STREAMED},
        {"text named ogg", Write("text.ogg", textBytes), LOAD_STREAMED},
        {"directory, decoded", (dir / "folder.wav").string(), LOAD_DECODED},
        {"directory, streamed", (dir / "folder.mp3").string(), LOAD_STREAMED},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Load(c.path, c.mode), -1);
    }
    // Failed loads record nothing.
    EXPECT_TRUE(KitTakeRecordedCalls().empty());
}

TEST_F(SoundTest, ReleaseFreesOnce) {
    int handle = Load(WriteWav("hit.wav", 0.2), LOAD_DECODED);
    ASSERT_NE(handle, -1);
    EXPECT_TRUE(ReleaseSoundHandle(handle));
    EXPECT_TRUE(SoundBufferChannels(handle).empty());
    // A released handle can no longer be played.
    EXPECT_EQ(KitPlaySound(handle, PLAY_ONCE, 1), -1);
    // Releasing a handle a second time reports false, and so does releasing -1.
    EXPECT_FALSE(ReleaseSoundHandle(handle));
    EXPECT_FALSE(ReleaseSoundHandle(-1));
}

// The SDL backend without a usable audio device still decodes, and runs silent.
TEST(SoundDevice, MissingDeviceFallsBackToSilentMixer) {
    fs::path dir = fs::temp_directory_path() / "drumash_audio_no_device";
    fs::create_directories(dir);
    std::string path = (dir / "hit.wav").string();
    std::vector<uint8_t> wav = MakeWav(0.2);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // Makes SDL look for a driver that does not exist, so no device opens.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerOutput deviceOrSilent(MixerOutput::DEVICE_OR_SILENT);
    AudioStart(deviceOrSilent);
    KitSetSoundLoadMode(LOAD_DECODED);
    int handle = KitLoadSound(path.c_str(), BUFFERS, -1);
    EXPECT_GE(handle, SOUND_HANDLE_BASE);
    // Loading and playing still succeed on the silent mixer.
    EXPECT_EQ(KitPlaySound(handle, PLAY_ONCE, 1), 0);
    AudioStop();
    // Clears the variable so that later tests in the process are not affected.
    unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(dir);
}

}  // namespace
