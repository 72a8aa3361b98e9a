/*
 * Small asset files are built byte by byte for tests: a WAV holding a quiet square wave, and a PNG
 * with a hand-made stored zlib stream, its Adler-32 and its chunk CRCs. MP3 and Ogg tracks are
 * encoded from that WAV by external command-line tools. Each encoded track is made once into a
 * folder kept for the whole run, then copied to each requested path. Every writer takes a path
 * relative to the working folder and creates the parent folders first. WriteAllPicturesAndSounds
 * takes its paths from PicturePath, STAGES and SOUND_FILES.
 */
#include "asset_files.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "assets/image_bank.h"
#include "assets/sound_bank.h"

namespace fs = std::filesystem;

namespace {

// Template files are made once per test run in their own folder, copied
// where needed, and removed when the run ends.
fs::path TemplateFolder() {
    // A function-local static is built on first call and destroyed at program exit, which removes
    // the templates.
    static const TempFolder templates;
    return templates.path();
}

void CopyTo(const fs::path& from, const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    // overwrite_existing lets a test replace a file already at that path.
    fs::copy_file(from, path, fs::copy_options::overwrite_existing);
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

// 0.1 s of a quiet square wave, 16-bit mono PCM at 22050 Hz.
std::vector<uint8_t> WavBytes() {
    constexpr uint32_t RATE = 22050;
    constexpr uint32_t SAMPLES = RATE / 10;
    std::vector<uint8_t> bytes;
    const auto tag = [&bytes](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts the 36 header bytes after this field plus the data: 36 + 2205 * 2 =
    // 4446.
    PutLittleEndian(bytes, 36 + SAMPLES * 2, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, 1, 2);  // mono
    PutLittleEndian(bytes, RATE, 4);
    // Byte rate is 22050 samples times 2 bytes = 44100; the next field is the 2-byte block size.
    PutLittleEndian(bytes, RATE * 2, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 16, 2);
    tag("data");
    PutLittleEndian(bytes, SAMPLES * 2, 4);
    // The sign flips every 50 samples, giving a period of 100 samples, about 220 Hz.
    // uint16_t(-2000) is the two's-complement bit pattern of -2000.
    for (uint32_t i = 0; i < SAMPLES; ++i) PutLittleEndian(bytes, (i / 50) % 2 ? 2000 : uint16_t(-2000), 2);
    return bytes;
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0xEDB88320 is the reflected CRC-32 polynomial. 0 - (crc & 1) is all ones only when the
        // low bit is set, so the polynomial is XORed in only then.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    PutBigEndian(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The CRC covers the type and data but not the length, starting at the type bytes recorded in
    // start.
    PutBigEndian(png, Crc32(png.data() + start, png.size() - start));
}

// A 4x4 opaque red RGBA picture, its pixels stored without compression.
std::vector<uint8_t> PngBytes() {
    constexpr uint32_t SIDE = 4;
    std::vector<uint8_t> header;
    PutBigEndian(header, SIDE);
    PutBigEndian(header, SIDE);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

    std::vector<uint8_t> rows;
    for (uint32_t y = 0; y < SIDE; ++y) {
        // Each row is a filter byte plus 4 RGBA pixels: 17 bytes, 68 in all.
        rows.push_back(0);  // no filter on this row
        for (uint32_t x = 0; x < SIDE; ++x) rows.insert(rows.end(), {0xFF, 0x00, 0x00, 0xFF});
    }
    // 0x78 0x01 is the zlib header. The 0x01 that follows marks a final block of type stored, so
    // the rows follow uncompressed.
    std::vector<uint8_t> zlib = {0x78, 0x01, 0x01};  // zlib header, one final stored block
    const uint16_t length = uint16_t(rows.size());
    // LEN and its complement NLEN are stored little-endian: 68 = 0x0044 and NLEN = 0xFFBB.
    zlib.insert(zlib.end(), {uint8_t(length), uint8_t(length >> 8), uint8_t(~length), uint8_t(~length >> 8)});
    zlib.insert(zlib.end(), rows.begin(), rows.end());
    // Adler-32 of the uncompressed rows, with sums taken modulo 65521, closes the zlib stream
    // big-endian.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : rows) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(zlib, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Encodes the template WAV with an installed command line encoder, once.
bool WriteEncoded(const std::string& path, const char* extension, const char* encoder, const char* outputFlag) {
    const fs::path track = TemplateFolder() / (std::string("track.") + extension);
    // Once a template exists, no encoder runs again. If encoding failed, no template is left, so
    // the next call tries again.
    if (!fs::exists(track)) {
        const fs::path wav = TemplateFolder() / "track.wav";
        WriteBytes(wav.string(), WavBytes());
        const std::string command =
            std::string(encoder) + " '" + wav.string() + "' " + outputFlag + "'" + track.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !fs::exists(track)) return false;
    }
    CopyTo(track, path);
    return true;
}

}  // namespace

void WriteValidPng(const std::string& path) { WriteBytes(path, PngBytes()); }

void WriteValidWav(const std::string& path) { WriteBytes(path, WavBytes()); }

void WriteGarbage(const std::string& path) {
    // The text has no picture or sound header, so any loader that checks its format refuses it.
    const std::string text = "not a picture, not a sound\n";
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool WriteValidMp3(const std::string& path) { return WriteEncoded(path, "mp3", "lame --quiet", ""); }

bool WriteValidOgg(const std::string& path) { return WriteEncoded(path, "ogg", "oggenc --quiet", "-o "); }

void WriteAllPicturesAndSounds() {
    // Pictures go to every slot from 0 to PICTURE_FILE_COUNT - 1, then to each stage's picture
    // path, and a WAV goes to each sound-bank path.
    for (int32_t slot = 0; slot < PICTURE_FILE_COUNT; ++slot) WriteValidPng(PicturePath(slot));
    for (const STAGE_ROW& stage : STAGES) WriteValidPng(stage.picture);
    for (const char* path : SOUND_FILES) WriteValidWav(path);
}
