#pragma once
// What the fuzz targets do with one input, shared with the robustness tests
// that replay the inputs kept under fuzz/regressions/ and fuzz/corpus/.
// Picture and sound inputs need the kit running headless.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "online/packet.h"
#include "online/rollback.h"
#include "platform/kit.h"
#include "tools/replay/script.h"

namespace fuzzing {

// Stops the run as a crash would, so the fuzzer keeps the input.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

inline void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "the input file can be written");
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// A script is either accepted, and then well formed, or refused with the
// line that is wrong.
inline void ExerciseScript(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReplayScript script;
    ScriptError error{};
    if (!ParseReplayScript(text, script, error)) {
        Require(error.line >= 1, "an error names a line");
        Require(!error.what.empty(), "an error says what is wrong");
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
// and music (".mp3" and ".ogg", streamed; the name's ending picks the decoder).
inline void ExerciseSoundBytes(const std::string& folder, const uint8_t* data, size_t size) {
    struct Way {
        const char* name;
        int loadMode;
    };
    static const Way WAYS[] = {{"input.wav", 0}, {"input.mp3", 3}, {"input.ogg", 3}};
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

}  // namespace fuzzing
