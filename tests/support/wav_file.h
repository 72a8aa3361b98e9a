#pragma once
// WAV files made on the spot, header fields as given, for tests of what the
// kit accepts as a sound.
#include <cstdint>
#include <string>
#include <vector>

struct WavFields {
    uint16_t format = 1;  // PCM
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bitsPerSample = 16;
    uint32_t dataBytes = 0;  // written after the header: a repeating byte pattern
    // Chunks written between "fmt " and "data", each as it is in the file.
    std::vector<std::string> chunksBeforeData;
};

// RIFF header, a 16-byte "fmt " chunk (byte rate and block size worked out
// from the fields), the extra chunks, then "data".
std::vector<uint8_t> PcmWav(const WavFields& fields);
// The same, as the text of a file.
std::string PcmWavText(const WavFields& fields);
