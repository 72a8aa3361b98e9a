#pragma once
// What the fuzz targets do with one input, shared with the robustness tests
// that replay the inputs kept under fuzz/regressions/ and fuzz/corpus/.
// Picture and sound inputs need the kit running headless.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "online/packet.h"
#include "online/rollback.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/system.h"
#include "tools/replay/script.h"

namespace fuzzing {

// Inputs that begin with one of these tags are not a file but the fields of
// one, which the target builds: random bytes seldom make a consistent
// header, let alone one with kilobytes of samples at a rate of 1 Hz (what
// overflowed SDL_mixer's conversion) or a well-formed picture claiming
// thousands of pixels a side (what made small files take gigabytes).
constexpr char BUILT_WAV_TAG[] = "WFLD";
constexpr char BUILT_PNG_TAG[] = "PFLD";
constexpr size_t TAG_BYTES = 4;
// The most sample bytes a built WAV gets: enough for every rate to pass the
// overflow, small enough to keep runs fast.
constexpr uint32_t MOST_BUILT_WAV_DATA = 1u << 22;

// Reads the input's fields one after another, zeros once it runs out.
class FieldReader {
public:
    FieldReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t Next(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= uint32_t(at_ < size_ ? data_[at_++] : 0) << (8 * i);
        return value;
    }
    std::vector<uint8_t> Rest() const { return std::vector<uint8_t>(data_ + std::min(at_, size_), data_ + size_); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

inline bool HasTag(const uint8_t* data, size_t size, const char* tag) {
    return size >= TAG_BYTES && std::memcmp(data, tag, TAG_BYTES) == 0;
}

inline void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

inline void PutBig(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

// The fields after the tag: format code, channels, rate, byte rate, block
// size, bits per sample, the data length the header declares and the one
// written (each little-endian, as in the file); the samples are the rest of
// the input, repeated.
inline std::vector<uint8_t> BuiltWav(const uint8_t* data, size_t size) {
    FieldReader fields(data + TAG_BYTES, size - TAG_BYTES);
    const uint32_t format = fields.Next(2), channels = fields.Next(2), rate = fields.Next(4);
    const uint32_t byteRate = fields.Next(4), blockAlign = fields.Next(2), bits = fields.Next(2);
    const uint32_t declared = fields.Next(4), written = fields.Next(4) % (MOST_BUILT_WAV_DATA + 1);
    std::vector<uint8_t> pattern = fields.Rest();
    if (pattern.empty()) pattern.push_back(0x80);
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    PutLittle(wav, 36 + declared, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0});
    PutLittle(wav, format, 2);
    PutLittle(wav, channels, 2);
    PutLittle(wav, rate, 4);
    PutLittle(wav, byteRate, 4);
    PutLittle(wav, blockAlign, 2);
    PutLittle(wav, bits, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLittle(wav, declared, 4);
    for (uint32_t i = 0; i < written; ++i) wav.push_back(pattern[i % pattern.size()]);
    return wav;
}

inline uint32_t Crc32(const uint8_t* bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

inline void PutPngChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& body) {
    PutBig(png, uint32_t(body.size()));
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    PutBig(png, Crc32(png.data() + typeAt, png.size() - typeAt));
}

// Bytes as a zlib stream of stored (uncompressed) blocks, which any inflater takes.
inline std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& bytes) {
    constexpr size_t MOST_STORED = 65535;
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    do {
        const size_t count = std::min(MOST_STORED, bytes.size() - at);
        out.push_back(at + count == bytes.size() ? 1 : 0);  // the last block's flag
        PutLittle(out, uint32_t(count), 2);
        PutLittle(out, uint32_t(~count & 0xFFFF), 2);
        out.insert(out.end(), bytes.begin() + long(at), bytes.begin() + long(at + count));
        at += count;
    } while (at < bytes.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : bytes) a = (a + byte) % 65521, b = (b + a) % 65521;
    PutBig(out, b << 16 | a);
    return out;
}

// The fields after the tag: width and height (big-endian, as in the file),
// bit depth, colour type and interlace; the rest of the input is the
// filtered rows, stored in one IDAT chunk.
inline std::vector<uint8_t> BuiltPng(const uint8_t* data, size_t size) {
    FieldReader fields(data + TAG_BYTES, size - TAG_BYTES);
    std::vector<uint8_t> header;
    for (int i = 0; i < 8; ++i) header.push_back(uint8_t(fields.Next(1)));  // width, height
    for (int i = 0; i < 3; ++i) header.push_back(uint8_t(fields.Next(1)));  // depth, colour, interlace
    header.insert(header.end(), {0, 0});                                    // compression, filter
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutPngChunk(png, "IHDR", header);
    PutPngChunk(png, "IDAT", StoredZlib(fields.Rest()));
    PutPngChunk(png, "IEND", {});
    return png;
}

// The input as the picture file: built from its fields when it carries the tag.
inline std::vector<uint8_t> PictureFile(const uint8_t* data, size_t size) {
    if (HasTag(data, size, BUILT_PNG_TAG)) return BuiltPng(data, size);
    return std::vector<uint8_t>(data, data + size);
}

// Stops the run as a crash would, so the fuzzer keeps the input.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// The start of the targets that load files: a scratch folder of their own
// under /tmp for the inputs, and the kit running headless. Returns the folder.
inline std::string StartHeadlessWithScratchFolder(const char* target) {
    std::string folder = std::string("/tmp/drumash-fuzz-") + target + "-XXXXXX";
    Require(mkdtemp(folder.data()) != nullptr, "a scratch folder");
    KitUseHeadless();
    Require(KitInit() == 0, "the headless kit starts");
    return folder;
}

inline void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "the input file can be written");
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// A script is either accepted, and then well formed, or refused with the
// line that is wrong, in a message of printable characters.
inline void ExerciseScript(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReplayScript script;
    ScriptError error{};
    if (!ParseReplayScript(text, script, error)) {
        Require(error.line >= 1, "an error names a line");
        Require(!error.what.empty(), "an error says what is wrong");
        for (unsigned char c : error.what) Require(c >= ' ' && c < 0x7F, "an error message is printable");
        return;
    }
    int64_t last = -1;
    for (const KeyChange& change : script.changes) {
        Require(change.frame > last, "frame lines strictly increase");
        for (int key : change.keys) Require(key > 0 && key < 256, "keys are scan codes");
        last = change.frame;
    }
    Require(script.end > last, "the end comes after the last frame line");
}

// Loads the file as a picture and draws it every way the game does: plain,
// mirrored, tinted, subtractive, at the corners and half off the screen;
// then releases it. Returns what the load gave.
inline int ExercisePicture(const std::string& path) {
    const int handle = KitLoadImage(path.c_str(), 0);
    if (handle == -1) return -1;
    Require(handle >= 0, "a picture handle is -1 or at least 0");
    const int places[][2] = {{0, 0}, {-400, -300}, {790, 590}, {-100000, 50}, {400, 300}};
    for (const auto& at : places) {
        Require(KitDrawImage(at[0], at[1], handle, 1) == 0, "a live picture draws");
        KitDrawImageMirrored(at[0], at[1], handle, 1);
    }
    KitSetBlend(3, 255);
    KitSetTint(0, 255, 255);
    KitDrawImage(10, 10, handle, 1);
    KitSetTint(255, 255, 0);
    KitDrawImageMirrored(-5, 80, handle, 1);
    KitSetTint(255, 255, 255);
    KitSetBlend(0, 255);
    KitSetTint(128, 64, 255);
    KitDrawImage(3, 3, handle, 1);
    KitSetTint(255, 255, 255);
    Require(KitDeleteHandle(handle, 0) == 0, "a live picture is released once");
    Require(KitDrawImage(0, 0, handle, 1) == -1, "a released picture draws nothing");
    return handle;
}

// Loads the file as the game loads a sound: decoded into memory (effects
// and voices) or streamed (music); plays it once and looped, stops it, and
// releases it. Returns what the load gave.
inline int ExerciseSound(const std::string& path, int loadMode) {
    KitSetSoundLoadMode(loadMode);
    const int handle = KitLoadSound(path.c_str(), 3, -1);
    if (handle == -1) return -1;
    KitSetSoundVolume(64, handle);
    KitPlaySound(handle, 1, 1);
    KitPlaySound(handle, 3, 1);
    KitPlaySound(handle, 1, 1);
    KitStopSound(handle);
    Require(KitDeleteHandle(handle, 0) == 0, "a live sound is released once");
    Require(KitPlaySound(handle, 1, 1) == -1, "a released sound plays nothing");
    return handle;
}

// The three ways the game reads a sound file: an effect (".wav", decoded)
// and music (".mp3" and ".ogg", streamed; the name's ending picks the
// decoder). An input carrying the WAV tag is built into a WAV and read as an effect.
inline void ExerciseSoundBytes(const std::string& folder, const uint8_t* data, size_t size) {
    struct Way {
        const char* name;
        int loadMode;
    };
    static const Way WAYS[] = {{"input.wav", 0}, {"input.mp3", 3}, {"input.ogg", 3}};
    if (HasTag(data, size, BUILT_WAV_TAG)) {
        const std::vector<uint8_t> wav = BuiltWav(data, size);
        WriteInput(folder + "/" + WAYS[0].name, wav.data(), wav.size());
        ExerciseSound(folder + "/" + WAYS[0].name, WAYS[0].loadMode);
        return;
    }
    for (const Way& way : WAYS) {
        const std::string path = folder + "/" + way.name;
        WriteInput(path, data, size);
        ExerciseSound(path, way.loadMode);
    }
}

// A message is either refused, or read into values in range that write
// back to exactly its bytes; its pads then go into a rollback session as a
// peer's would, which keeps them within its rings.
inline void ExercisePacket(const uint8_t* data, size_t size) {
    PACKET packet;
    uint8_t version = 0;
    const PACKET_READ read = ReadPacket(data, size, packet, version);
    if (read == READ_OTHER_VERSION) Require(version != PROTOCOL_VERSION, "another version is another number");
    if (read != READ_OK) return;
    uint8_t bytes[NET_MAX_MESSAGE];
    const size_t written = WritePacket(packet, bytes);
    Require(written == size && std::equal(bytes, bytes + size, data), "a message read writes back the same");
    const PAD_RUN* run = packet.kind == PACKET_INPUTS ? &packet.inputs.run
                         : packet.kind == PACKET_QUIT ? &packet.quit.run
                                                      : nullptr;
    if (!run) return;
    Require(run->count <= MAX_PADS, "a run holds at most MAX_PADS pads");
    static ROLLBACK session(SIDE_HOST, 2, 1, PASS_UNDRAWN);
    session.AddRemotePads(*run);
    if (packet.kind == PACKET_INPUTS) session.PeerHolds(packet.inputs.ack);
    Require(session.RemoteKnown() <= session.Confirmed() + PAD_HISTORY, "pads are held within the ring");
}

// The game's face name and its four fonts: size and edge.
constexpr const char* GAME_FACE = "FAMania";
constexpr int GAME_FONTS[][2] = {{16, 1}, {20, 2}, {40, 2}, {80, 4}};

// Registers the file as the game's font file, makes the game's four fonts of
// it and draws the title's words and the battle's digits in each (glyphs are
// made as they are first drawn), then withdraws the file.
inline void ExerciseFont(const std::string& path) {
    KitAddFontFile(path.c_str());
    for (const auto& font : GAME_FONTS) {
        const int handle = KitCreateFont(GAME_FACE, font[0], 1, 1, -1, font[1], 0, -1);
        Require(handle >= 0, "a font is made with or without its file");
        Require(KitDrawText(10, 100, 0xFFFFFF, handle, "ZORVAN PELTIK DRUMASH ver %d.%02d", 2, 21) == 0,
                "a live font draws");
        KitDrawString(-40, 590, "ROUND 9 FIGHT! 0123456789 ?", 0xFF8080, handle, 0x000000, 0);
        Require(KitDeleteHandle(handle, 0) == 0, "a live font is released once");
    }
    KitRemoveFontFile(path.c_str());
}

}  // namespace fuzzing
