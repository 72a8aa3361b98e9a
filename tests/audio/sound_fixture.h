/*
 * Sets up a headless kit session in its own scratch folder for each test and generates sound files
 * for it. MakeWav builds a WAV in memory, Write puts bytes on disk, and Encode runs an external
 * encoder on a generated WAV when one is installed. Load calls KitSetSoundLoadMode before every
 * KitLoadSound call, so each load uses the mode the test asked for. The constants name the mode,
 * play-type and buffer-count values that the tests pass to the kit.
 */
#pragma once
// A headless kit session with a scratch folder of generated sound files.
#include "platform/headless.h"
#include "platform/kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

constexpr int LOAD_DECODED = 0;
constexpr int LOAD_STREAMED = 3;
constexpr int PLAY_ONCE = 1;
constexpr int PLAY_LOOP = 3;
constexpr int BUFFERS = 3;

// One sample of the generated square wave; channels differ by one step.
inline int16_t SquareSample(uint32_t frame, int channel) {
    // The sign switches every 20 frames, so one period is 40 frames, which is 200 Hz at 8 kHz.
    // Frames 0 to 19 give -0x0400 plus the channel and frames 20 to 39 give 0x0400 plus it, so
    // channel 1 is one step above channel 0.
    return static_cast<int16_t>(((frame / 20) % 2 ? 0x0400 : -0x0400) + channel);
}

// A 16-bit PCM WAV of a quiet square wave, `seconds` long, 8 kHz mono unless told.
inline std::vector<uint8_t> MakeWav(double seconds, uint32_t rate = 8000, uint32_t channels = 1) {
    // Truncates to whole frames: 0.2 s at 8000 Hz gives 1600 frames, which is 3200 data bytes in
    // mono.
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t frameBytes = 2 * channels;
    const uint32_t dataBytes = frames * frameBytes;
    std::vector<uint8_t> wav;
    // Appends the value's low `bytes` bytes, least significant first, as the WAV format requires.
    auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&wav](const char* text) { wav.insert(wav.end(), text, text + 4); };
    tag("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 bytes of format
    // chunk and 8 bytes of data header, plus the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // Format 1 is uncompressed PCM. The fields that follow are channels, rate, bytes per second,
    // bytes per frame and bits per sample.
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (uint32_t frame = 0; frame < frames; ++frame)
        for (uint32_t channel = 0; channel < channels; ++channel)
            put(static_cast<uint16_t>(SquareSample(frame, static_cast<int>(channel))), 2);
    return wav;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("drumash_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        KitUseHeadless();
        ASSERT_EQ(KitInit(), 0);
        // Drops the calls recorded during start-up.
        KitTakeRecordedCalls();
    }
    void TearDown() override {
        KitEnd();
        fs::remove_all(dir);
    }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string WriteWav(const std::string& name, double seconds) { return Write(name, MakeWav(seconds)); }

    // Encodes a generated WAV with an installed encoder; empty when the encoder is missing.
    std::string Encode(const std::string& encoder, const std::string& arguments, const std::string& name) {
        // Returns an empty path at once when the shell cannot find the encoder.
        if (std::system(("command -v " + encoder + " >/dev/null 2>&1").c_str()) != 0) return {};
        std::string source = WriteWav("source.wav", 1.0);
        std::string target = (dir / name).string();
        // oggenc needs -o before the output file, while the other encoder takes it as a plain
        // argument. A failing encode also gives an empty path.
        std::string command = encoder + " " + arguments + " '" + source + "' " + (encoder == "oggenc" ? "-o " : "") +
                              "'" + target + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 ? target : std::string();
    }

    int Load(const std::string& path, int mode) {
        KitSetSoundLoadMode(mode);
        return KitLoadSound(path.c_str(), BUFFERS, -1);
    }

    fs::path dir;
};
