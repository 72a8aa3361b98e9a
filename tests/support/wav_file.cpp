/*
 * Builds a little-endian PCM WAV image byte by byte. Put writes the low bytes of a value and Tag
 * the four characters of a chunk id. PcmWav writes the RIFF and "fmt " headers from the fields,
 * then the extra chunks unchanged, then the data chunk. PcmWavText returns the same bytes as a
 * string, ready to write as a file.
 */
#include "tests/support/wav_file.h"

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Writes the lowest byte first: Put(out, 0x1234, 2) appends 0x34, then 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Always copies exactly four characters, so the tag must have at least four.
void Tag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> PcmWav(const WavFields& fields) {
    // Two channels of 16 bits give 2 × 16 / 8 = 4 bytes per frame, and at 44100 Hz a byte rate of
    // 176400.
    const uint32_t blockAlign = fields.channels * fields.bitsPerSample / 8u;
    uint32_t extraBytes = 0;
    for (const std::string& chunk : fields.chunksBeforeData) extraBytes += uint32_t(chunk.size());
    std::vector<uint8_t> wav;
    Tag(wav, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: "WAVE" (4), the fmt chunk header and
    // body (8 + 16) and the data header (8) make 36, plus the extra chunks and the data.
    Put(wav, 36 + extraBytes + fields.dataBytes, 4);
    Tag(wav, "WAVE");
    Tag(wav, "fmt ");
    Put(wav, 16, 4);
    Put(wav, fields.format, 2);
    Put(wav, fields.channels, 2);
    Put(wav, fields.rate, 4);
    Put(wav, fields.rate * blockAlign, 4);
    Put(wav, blockAlign, 2);
    Put(wav, fields.bitsPerSample, 2);
    // Each extra chunk is written as given, so its own id and size must already be in the string.
    for (const std::string& chunk : fields.chunksBeforeData) wav.insert(wav.end(), chunk.begin(), chunk.end());
    Tag(wav, "data");
    Put(wav, fields.dataBytes, 4);
    for (uint32_t i = 0; i < fields.dataBytes; ++i) wav.push_back(uint8_t(0x78 + i % 16));
    return wav;
}

std::string PcmWavText(const WavFields& fields) {
    const std::vector<uint8_t> wav = PcmWav(fields);
    return std::string(wav.begin(), wav.end());
}
