// The WAV checks: a small parser of RIFF chunks and one function per limit.
#include "platform/wav_check.h"

#include <cstring>

namespace {

constexpr size_t RIFF_HEADER_BYTES = 12;  // "RIFF", its size, "WAVE"
constexpr size_t CHUNK_HEADER_BYTES = 8;  // four-letter name, little-endian size
constexpr size_t PCM_FORMAT_BYTES = 16;
constexpr size_t EXTENSIBLE_FORMAT_BYTES = 40;
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
// The subformat GUID starts 24 bytes into the chunk body, and its 2-byte code plus the 14-byte
// tail end at byte 40, which is why IsPcm needs EXTENSIBLE_FORMAT_BYTES before reading it.
constexpr size_t EXTENSIBLE_SUBFORMAT_AT = 24;  // within the "fmt " chunk
// The tail shared by the GUIDs of every WAVE_FORMAT_EXTENSIBLE subformat;
// the two bytes before it hold the plain format code.
constexpr uint8_t SUBFORMAT_GUID_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Assembled byte by byte, so reads need no alignment and give the same value on any host byte
// order.
uint16_t Little16(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }
uint32_t Little32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
// Appends the low `bytes` bytes, least significant first: 44100 (0xAC44) with 4 bytes gives 44 AC
// 00 00.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

bool RateAcceptable(uint32_t rate) { return rate >= WAV_MIN_RATE && rate <= WAV_MAX_RATE; }
bool ChannelsAcceptable(uint16_t channels) { return channels >= 1 && channels <= WAV_MAX_CHANNELS; }
bool SampleSizeAcceptable(uint16_t bits) { return bits == 8 || bits == 16; }
// The product is taken in 64 bits; at 96000 Hz, up to 960000 frames pass.
bool DurationAcceptable(uint64_t frames, uint32_t rate) { return frames <= uint64_t(WAV_MAX_SECONDS) * rate; }

// Plain PCM, or the extensible form naming PCM as its subformat.
bool IsPcm(const uint8_t* fmt, uint32_t fmtBytes) {
    uint16_t tag = Little16(fmt);
    if (tag == FORMAT_PCM) return true;
    // A short extensible chunk is refused before the subformat is read, so nothing past the chunk
    // body is touched.
    if (tag != FORMAT_EXTENSIBLE || fmtBytes < EXTENSIBLE_FORMAT_BYTES) return false;
    const uint8_t* subformat = fmt + EXTENSIBLE_SUBFORMAT_AT;
    return Little16(subformat) == FORMAT_PCM &&
           std::memcmp(subformat + 2, SUBFORMAT_GUID_TAIL, sizeof SUBFORMAT_GUID_TAIL) == 0;
}

// Fills the format fields from a "fmt " chunk; false when it is no acceptable PCM.
bool ReadFormat(const uint8_t* fmt, uint32_t fmtBytes, WavLayout& wav) {
    // Every field read below lies within the first 16 bytes, which this length check guarantees.
    if (fmtBytes < PCM_FORMAT_BYTES || !IsPcm(fmt, fmtBytes)) return false;
    wav.channels = Little16(fmt + 2);
    wav.rate = Little32(fmt + 4);
    const uint16_t blockAlign = Little16(fmt + 12);
    wav.bitsPerSample = Little16(fmt + 14);
    if (!ChannelsAcceptable(wav.channels) || !RateAcceptable(wav.rate) || !SampleSizeAcceptable(wav.bitsPerSample))
        return false;
    // The block size must agree with the computed frame size (stereo 16-bit: 4), since the data
    // chunk is split into frames by the computed size.
    return blockAlign == wav.channels * wav.bitsPerSample / 8;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(const std::vector<uint8_t>& file) {
    if (file.size() < RIFF_HEADER_BYTES || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavLayout wav;
    bool formatSeen = false;
    size_t at = RIFF_HEADER_BYTES;
    // The check at the loop's end keeps `at` within the file, so this subtraction cannot wrap.
    while (file.size() - at >= CHUNK_HEADER_BYTES) {
        const uint8_t* head = file.data() + at;
        const uint32_t bytes = Little32(head + 4);
        const size_t body = at + CHUNK_HEADER_BYTES;
        // Comparing against the bytes remaining, rather than adding to `body`, avoids overflow
        // from a huge chunk size.
        if (bytes > file.size() - body) return std::nullopt;  // a chunk reaching past the end: cut off
        if (std::memcmp(head, "fmt ", 4) == 0) {
            // A second "fmt " chunk is refused, and a "data" chunk before any format is refused
            // below.
            if (formatSeen || !ReadFormat(file.data() + body, bytes, wav)) return std::nullopt;
            formatSeen = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!formatSeen) return std::nullopt;
            const uint32_t frameBytes = wav.channels * wav.bitsPerSample / 8u;
            // Integer division drops a trailing partial frame: 1003 bytes of 4-byte frames give
            // 250 frames and dataBytes 1000. The frame size is never 0, since channels are at
            // least 1 and bits 8 or 16.
            const uint64_t frames = bytes / frameBytes;
            if (frames == 0 || !DurationAcceptable(frames, wav.rate)) return std::nullopt;
            wav.dataOffset = body;
            wav.dataBytes = uint32_t(frames * frameBytes);
            // The first "data" chunk ends the walk; chunks after it are never examined.
            return wav;
        }
        // A chunk of odd length is followed by a pad byte; when that byte is missing at the end,
        // `at` passes the size and the file is refused.
        at = body + bytes + (bytes & 1);  // chunks are padded to an even length
        if (at > file.size()) return std::nullopt;
    }
    return std::nullopt;
}

uint64_t ConvertedBytes(const WavLayout& wav, const MixerFormat& mixer) {
    const uint64_t frames = wav.dataBytes / (wav.channels * wav.bitsPerSample / 8u);
    // Rounded up: 100 frames at 48000 Hz into a 44100 Hz mixer give 91.875, so 92 frames.
    const uint64_t mixerFrames = (frames * mixer.rate + wav.rate - 1) / wav.rate;
    return mixerFrames * mixer.channels * mixer.bytesPerSample;
}

bool ConvertedLengthAcceptable(const WavLayout& wav, const MixerFormat& mixer) {
    return ConvertedBytes(wav, mixer) <= WAV_MAX_CONVERTED_BYTES;
}

std::vector<uint8_t> CanonicalWav(const WavLayout& wav, const std::vector<uint8_t>& file) {
    const uint32_t blockAlign = wav.channels * wav.bitsPerSample / 8u;
    std::vector<uint8_t> out;
    out.reserve(RIFF_HEADER_BYTES + 2 * CHUNK_HEADER_BYTES + PCM_FORMAT_BYTES + wav.dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own field: "WAVE" (4), two chunk headers (16), the
    // format body (16) and the samples.
    PutLittle(out, uint32_t(4 + 2 * CHUNK_HEADER_BYTES + PCM_FORMAT_BYTES + wav.dataBytes), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittle(out, PCM_FORMAT_BYTES, 4);
    PutLittle(out, FORMAT_PCM, 2);
    PutLittle(out, wav.channels, 2);
    PutLittle(out, wav.rate, 4);
    // The byte rate: 44100 Hz with 4-byte frames gives 176400.
    PutLittle(out, wav.rate * blockAlign, 4);
    PutLittle(out, blockAlign, 2);
    PutLittle(out, wav.bitsPerSample, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLittle(out, wav.dataBytes, 4);
    // Only the whole frames counted by ReadWavLayout are copied, never a partial frame or pad
    // byte.
    out.insert(out.end(), file.begin() + long(wav.dataOffset), file.begin() + long(wav.dataOffset + wav.dataBytes));
    return out;
}
