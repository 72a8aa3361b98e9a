#pragma once
// The WAV files the kit accepts as in-memory sounds, checked from their bytes
// before any library sees them: SDL_mixer's conversion to the mixer's format
// multiplies the data length in a 32-bit int, and a tiny file at a very low
// rate or with a long data chunk overflows it and corrupts the heap. Only
// plain PCM within these limits gets through.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Sample rates from telephone quality to studio masters; a lower rate would
// be multiplied into a huge conversion, and no effect is recorded higher.
constexpr uint32_t WAV_MIN_RATE = 8000;
constexpr uint32_t WAV_MAX_RATE = 96000;
// The longest effect or voice: the game's own last under 2 seconds, and each
// of the 29 is held decoded, in three playback buffers' worth of channels.
constexpr uint32_t WAV_MAX_SECONDS = 10;
constexpr uint32_t WAV_MAX_CHANNELS = 2;
// Room for chunks around the samples (names, cue points, a cover picture).
constexpr uint64_t WAV_MAX_OTHER_CHUNK_BYTES = 1 << 20;
// No file longer than the longest acceptable samples and their other chunks is read at all.
constexpr uint64_t WAV_MAX_FILE_BYTES =
    uint64_t(WAV_MAX_SECONDS) * WAV_MAX_RATE * WAV_MAX_CHANNELS * sizeof(int16_t) + WAV_MAX_OTHER_CHUNK_BYTES;
// The decoded sound in the mixer's format may not pass this, whatever rate
// and channels the audio device gave the mixer: 10 seconds of 8 channels of
// 32-bit samples at 192 kHz, and far below the 2 GB where SDL's length overflows.
constexpr uint64_t WAV_MAX_CONVERTED_BYTES = 64ull << 20;

// Where a WAV's samples are and what they are, once every check has passed.
struct WavLayout {
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    size_t dataOffset = 0;       // of the first sample in the file
    uint32_t dataBytes = 0;      // whole sample frames only
};

// Reads the RIFF header, the "fmt " and "data" chunks: nullopt unless the
// file is uncompressed PCM (plain or WAVE_FORMAT_EXTENSIBLE) whose rate,
// channels, sample size and length are within the limits above, with every
// chunk up to the samples inside the file and the samples whole.
std::optional<WavLayout> ReadWavLayout(const std::vector<uint8_t>& file);

// The mixer's format, as the audio device opened it.
struct MixerFormat {
    uint32_t rate = 0;
    uint32_t channels = 0;
    uint32_t bytesPerSample = 0;
};

// Bytes of the sound once converted to the mixer's format, rounded up.
uint64_t ConvertedBytes(const WavLayout& wav, const MixerFormat& mixer);
bool ConvertedLengthAcceptable(const WavLayout& wav, const MixerFormat& mixer);

// The same samples behind a minimal 44-byte header, so that the library
// reads exactly the chunks checked here and nothing else of the file.
std::vector<uint8_t> CanonicalWav(const WavLayout& wav, const std::vector<uint8_t>& file);
