// The WAV checks made before any library sees a sound file: each limit at
// its edge, the forms of file refused, and the copy handed on.
#include "platform/wav_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/wav_file.h"

namespace {

// One frame of mono 16-bit audio is two bytes, so adding it to the longest sound's data makes a
// file exactly one frame over the length limit.
constexpr uint32_t MONO_16_BIT_FRAME = 2;

// Builds the header fields of a plain PCM file holding `seconds` of samples, with dataBytes =
// seconds × rate × channels × bits / 8. For example, 1 s at 22050 Hz, stereo, 8-bit gives 1 ×
// 22050 × 2 × 8 / 8 = 44100 bytes; zero seconds or zero channels give an empty data chunk.
WavFields Seconds(uint32_t seconds, uint32_t rate, uint16_t channels = 1, uint16_t bits = 16) {
    WavFields fields;
    fields.rate = rate;
    fields.channels = channels;
    fields.bitsPerSample = bits;
    fields.dataBytes = seconds * rate * channels * bits / 8;
    return fields;
}

// Makes a RIFF chunk: the four-byte tag, then the body's length as a little-endian 32-bit number,
// then the body. The length counts the body only, so a body of odd length such as "abc" gets
// length 3, and callers add the pad byte themselves. The tag must have at least four characters,
// since four are read.
std::string Chunk(const char* tag, const std::string& body) {
    std::string chunk(tag, 4);
    // Each pass shifts by a further 8 bits, writing the length lowest byte first.
    for (int i = 0; i < 4; ++i) chunk += char(body.size() >> (8 * i));
    return chunk + body;
}

// One row of the table: a name shown when the check fails, a function that builds the file's bytes
// when the row is run, and whether ReadWavLayout must accept the file.
struct Case {
    const char* name;
    std::function<std::vector<uint8_t>()> file;
    bool accepted;
};

// clang-format off
const Case CASES[] = {
    {"the game's own form: 44.1 kHz mono 16-bit", [] { return PcmWav(Seconds(1, 44100)); }, true},
    {"lowest rate, 8-bit", [] { return PcmWav(Seconds(1, WAV_MIN_RATE, 1, 8)); }, true},
    {"highest rate, stereo", [] { return PcmWav(Seconds(1, WAV_MAX_RATE, 2)); }, true},
    {"the longest sound", [] { return PcmWav(Seconds(WAV_MAX_SECONDS, 8000)); }, true},
    {"a name chunk of odd length before the samples", [] { WavFields f = Seconds(1, 22050); f.chunksBeforeData = {Chunk("LIST", "abc") + '\0'}; return PcmWav(f); }, true},
    {"1 Hz, 6087 bytes: overflowed SDL_mixer's conversion", [] { WavFields f; f.rate = 1; f.bitsPerSample = 8; f.dataBytes = 6087; return PcmWav(f); }, false},
    {"1 Hz, 16-bit, 12174 bytes", [] { WavFields f; f.rate = 1; f.dataBytes = 12174; return PcmWav(f); }, false},
    {"a rate just under the lowest", [] { return PcmWav(Seconds(1, WAV_MIN_RATE - 1)); }, false},
    {"a rate just over the highest", [] { return PcmWav(Seconds(1, WAV_MAX_RATE + 1)); }, false},
    {"one frame longer than the longest", [] { WavFields f = Seconds(WAV_MAX_SECONDS, 8000); f.dataBytes += MONO_16_BIT_FRAME; return PcmWav(f); }, false},
    {"no channels", [] { return PcmWav(Seconds(1, 8000, 0)); }, false},
    {"three channels", [] { return PcmWav(Seconds(1, 8000, 3)); }, false},
    {"24-bit samples", [] { return PcmWav(Seconds(1, 8000, 1, 24)); }, false},
    {"floating-point samples", [] { WavFields f = Seconds(1, 8000, 1, 32); f.format = 3; return PcmWav(f); }, false},
    {"ADPCM", [] { WavFields f = Seconds(1, 8000, 1, 16); f.format = 2; return PcmWav(f); }, false},
    {"no samples", [] { return PcmWav(Seconds(0, 8000)); }, false},
    {"samples cut off", [] { std::vector<uint8_t> f = PcmWav(Seconds(1, 8000)); f.resize(f.size() - 1); return f; }, false},
    {"a chunk reaching past the end", [] { WavFields f = Seconds(1, 8000); f.chunksBeforeData = {Chunk("LIST", "abcd").substr(0, 8)}; std::vector<uint8_t> w = PcmWav(f); w.resize(44); return w; }, false},
    {"a block size that is not the frame size", [] { std::vector<uint8_t> f = PcmWav(Seconds(1, 8000)); f[32] = 4; return f; }, false},
    {"a second format chunk", [] { WavFields f = Seconds(1, 8000); std::vector<uint8_t> w = PcmWav(f); f.chunksBeforeData = {std::string(w.begin() + 12, w.begin() + 36)}; return PcmWav(f); }, false},
    {"an Ogg Vorbis stream", [] { std::string ogg = "OggS"; ogg.resize(200, '\1'); return std::vector<uint8_t>(ogg.begin(), ogg.end()); }, false},
    {"a RIFF that is no WAVE", [] { std::vector<uint8_t> f = PcmWav(Seconds(1, 8000)); f[8] = 'A'; return f; }, false},
};
// clang-format on

TEST(WavCheck, AcceptsPlainPcmWithinTheLimitsOnly) {
    // Only acceptance is checked here; each row's file is built anew on every call.
    for (const Case& c : CASES) EXPECT_EQ(ReadWavLayout(c.file()).has_value(), c.accepted) << c.name;
}

// Rewrites the plain 16-byte "fmt " chunk into its 40-byte extensible form and sets the subformat
// code. Code 1 (integer PCM) must be accepted and code 3 (float) refused, so the check looks
// through the extensible wrapper rather than stopping at the outer format tag.
TEST(WavCheck, TakesTheExtensibleFormOfPcmOnly) {
    for (const auto& [subformat, accepted] : {std::pair{1, true}, std::pair{3, false}}) {
        std::vector<uint8_t> wav = PcmWav(Seconds(1, 8000));
        // The 24 extension bytes are a two-byte size of 22, two bytes of valid bits, a four-byte
        // channel mask left at zero, and a 16-byte subformat whose first two bytes hold the code,
        // with the fixed 14 bytes of `tail` copied in after them.
        std::string extension(24, '\0');
        extension[0] = 22;  // cbSize
        extension[2] = 16;  // valid bits
        extension[8] = char(subformat);
        const uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        std::copy(std::begin(tail), std::end(tail), extension.begin() + 10);
        // The chunk length at offset 16 grows from 16 to 40 (16 + 24). The format tag at offset 20
        // becomes 0xFFFE, written little-endian.
        wav[16] = 40;  // the "fmt " chunk's length
        wav[20] = 0xFE, wav[21] = 0xFF;
        // Offset 36 is the end of the original 16-byte body, which starts at 20, so the data chunk
        // still follows the longer "fmt " chunk.
        wav.insert(wav.begin() + 36, extension.begin(), extension.end());
        EXPECT_EQ(ReadWavLayout(wav).has_value(), accepted) << "subformat " << subformat;
    }
}

// ReadWavLayout must report the header's own fields and skip the padded LIST chunk. CanonicalWav
// must then rebuild the same bytes that PcmWav gives with nothing before the data chunk.
TEST(WavCheck, HandsOnTheSamplesBehindAPlainHeader) {
    WavFields fields = Seconds(1, 22050, 2, 8);
    fields.chunksBeforeData = {Chunk("LIST", "abc") + '\0'};
    const std::vector<uint8_t> file = PcmWav(fields);
    const std::optional<WavLayout> wav = ReadWavLayout(file);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->rate, 22050u);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->bitsPerSample, 8);
    EXPECT_EQ(wav->dataBytes, fields.dataBytes);

    // With no chunks before the data, PcmWav yields the plain header followed by the same samples,
    // which is what CanonicalWav is expected to return.
    fields.chunksBeforeData.clear();
    EXPECT_EQ(CanonicalWav(*wav, file), PcmWav(fields));
}

// 1 s at 8 kHz becomes 44100 stereo 16-bit frames; a device at 192 kHz with
// 8 channels of 32-bit floats still holds the longest sound.
TEST(WavCheck, BoundsTheConvertedLength) {
    // One second at 8000 Hz mono 8-bit, converted to 44100 Hz, 2 channels and 2 bytes per sample,
    // is 44100 × 2 × 2 = 176400 bytes: the length follows the target rate, not the source.
    const std::vector<uint8_t> second = PcmWav(Seconds(1, 8000, 1, 8));
    EXPECT_EQ(ConvertedBytes(*ReadWavLayout(second), MixerFormat{44100, 2, 2}), 44100u * 2 * 2);
    // The longest sound at the lowest rate fits a 192000 Hz, 8-channel, 4-byte target but not one
    // at twice that rate, so the bound falls between the two.
    const std::vector<uint8_t> longest = PcmWav(Seconds(WAV_MAX_SECONDS, WAV_MIN_RATE, 1, 8));
    EXPECT_TRUE(ConvertedLengthAcceptable(*ReadWavLayout(longest), MixerFormat{192000, 8, 4}));
    EXPECT_FALSE(ConvertedLengthAcceptable(*ReadWavLayout(longest), MixerFormat{384000, 8, 4}));
}

}  // namespace
