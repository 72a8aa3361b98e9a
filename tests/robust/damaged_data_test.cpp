// The real game started on a copy of its data folder with one kind of damage
// done to it, then played from the title into a fight and ended with Escape.
// Whatever the damage: no crash, exit 0, the damaged file's slot holds -1,
// every other slot loads as usual, and every handle is given back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "assets/sound_bank.h"
#include "game_run.h"
#include "platform/wav_check.h"
#include "scenes/battle.h"
#include "tests/support/wav_file.h"

namespace fs = std::filesystem;

namespace {

// Slots below these counts must load unless a case names them, and every slot at or past them must
// hold -1 (see ExpectSlots).
constexpr int LOADED_IMAGES = 81;
constexpr int LOADED_SOUNDS = 29;
constexpr int REAL_TRACKS = 5;  // 00-menu.mp3, 10-battle-blaze.mp3, then 20-, 30-, 40-battle-*.ogg
constexpr const char* FONT_FILE = "font/FAMania/FAMania2.6.TTF";
// The game's error text for a font file that fails; run.errors must contain it exactly when the
// case sets fontFails.
constexpr const char* FONT_FAILURE = "フォント読込失敗";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it closes and flushes at the end of the statement.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

void Empty(const fs::path& path) { WriteAll(path, ""); }
// For example, a 1000-byte file keeps its first 500 bytes.
void CutInHalf(const fs::path& path) { WriteAll(path, ReadAll(path).substr(0, fs::file_size(path) / 2)); }
// With n = 33 the file keeps the 8-byte PNG signature and the IHDR chunk (4 length, 4 type, 13
// data, 4 CRC), and nothing more.
void KeepFirstBytes(const fs::path& path, size_t n) { WriteAll(path, ReadAll(path).substr(0, n)); }

// Bytes that are no known format, as long as the original file.
void Garble(const fs::path& path) {
    // A fixed xorshift seed gives the same bytes on every run, and each byte is the low byte of
    // the state.
    std::string bytes(fs::file_size(path), '\0');
    uint32_t x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = char(x);
    }
    WriteAll(path, bytes);
}

void ReplaceByFolder(const fs::path& path) {
    fs::remove(path);
    fs::create_directory(path);
    // The folder holds a file, so it is not empty.
    WriteAll(path / "inside.png", "");
}

// The PNG CRC-32, bit by bit with the reflected polynomial. (0u - (crc & 1)) is all ones when the
// low bit is set and zero otherwise, so the polynomial is XORed in only for odd values.
uint32_t Crc32(const std::string& bytes, size_t from, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < from + count; ++i) {
        crc ^= uint8_t(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Most significant byte first, as PNG stores its integers.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (24 - 8 * i));
}

// A well-formed header (its CRC fixed up) that claims 100000 x 100000 pixels.
void ClaimHugeSize(const fs::path& path) {
    // After the signature come the length at 8 and "IHDR" at 12, then width at 16 and height at
    // 20. The CRC at 29 covers the 17 bytes from 12 to 28, so the chunk stays valid.
    std::string png = ReadAll(path);
    PutBigEndian(png, 16, 100000);
    PutBigEndian(png, 20, 100000);
    PutBigEndian(png, 29, Crc32(png, 12, 17));  // over "IHDR" and its 13 bytes
    WriteAll(path, png);
}

// Sixty more MP3 tracks listed after the real ones (hard links: the same music).
void AddSixtyTracks(const DataCopy& d) {
    // The names run from 30-copy to 89-copy. "30-copy" sorts after any "30-battle-" file because
    // 'b' < 'c'. The case expects the list to stop at BGM_MAX entries.
    for (int i = 0; i < 60; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "sound/bgm/%02d-copy.mp3", 30 + i);
        fs::create_hard_link(d / "sound/bgm/00-menu.mp3", d / name);
    }
}

// Clears every permission bit; a process that ignores them (root) still reads, which
// PermissionsAreIgnored probes.
void MakeUnreadable(const fs::path& path) { fs::permissions(path, fs::perms::none); }

void WriteWav(const fs::path& path, const WavFields& fields) { WriteAll(path, PcmWavText(fields)); }

// Sets only the rate, sample size and data length; the other fields keep WavFields' defaults.
WavFields Wav(uint32_t rate, uint16_t bitsPerSample, uint32_t dataBytes) {
    WavFields fields;
    fields.rate = rate;
    fields.bitsPerSample = bitsPerSample;
    fields.dataBytes = dataBytes;
    return fields;
}

// A FIFO blocks whoever opens it until a writer comes, which never happens.
void ReplaceByFifo(const fs::path& path) {
    fs::remove(path);
    // A failing ASSERT here returns only from this helper, and gtest records the failure.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

// A device that never ends.
void LinkToEndlessDevice(const fs::path& path) {
    fs::remove(path);
    // A link to /dev/zero: reading through it yields zeros and never reaches an end.
    fs::create_symlink("/dev/zero", path);
}

// The game's font file replaced by a one-glyph face of its family name, as
// make_test_font.py makes it with `options`.
void ReplaceFont(const DataCopy& d, const std::string& options) {
    // The path is put in single quotes for the shell. The family name FAMania lets the game find
    // the face by name as it would the real file.
    const std::string command = "/usr/bin/python3 " DRUMASH_SOURCE_DIR "/tests/platform/make_test_font.py '" +
                                (d / FONT_FILE).string() + "' --family FAMania " + options;
    ASSERT_EQ(std::system(command.c_str()), 0) << "fontTools is needed";
}

// True where the permission bits do not stop this process reading (root).
bool PermissionsAreIgnored() {
    // Writes a probe file, strips its permissions and reports whether it can still be opened.
    DataCopy scratch;
    const fs::path probe = scratch / "probe";
    WriteAll(probe, "x");
    MakeUnreadable(probe);
    return std::ifstream(probe).is_open();
}

// One damage and what must follow it. The sets list slot numbers that must hold -1, bgmCount is
// how many music entries the game must list, fontFails says whether the font message must appear,
// and needsPermissions marks cases that mean nothing when permissions are ignored.
struct DamageCase {
    const char* name;
    std::function<void(const DataCopy&)> damage;
    std::set<int> badImages;
    std::set<int> badBackgrounds;
    std::set<int> badSounds;
    int bgmCount = REAL_TRACKS;
    std::set<int> badTracks;
    bool fontFails = false;
    bool needsPermissions = false;
};

// name, damage, then the empty slots of IMAGE_BANK, BG_IMAGES, SOUND_BANK; bgmCount and the empty
// entries of BGM_LIST; whether the font file fails; whether the case needs file permissions to hold.
// clang-format off
const DamageCase CASES[] = {
    {"zero-byte PNG", [](const DataCopy& d) { Empty(d / "image/chara/common/Tachi0.png"); },
     {0}, {}, {}, REAL_TRACKS, {}, false, false},
    {"truncated PNG", [](const DataCopy& d) { CutInHalf(d / "image/background/hitogomi.png"); },
     {}, {0}, {}, REAL_TRACKS, {}, false, false},
    {"PNG cut after its header", [](const DataCopy& d) { KeepFirstBytes(d / "image/chara/takashi/Jaku0.png", 33); },
     {12}, {}, {}, REAL_TRACKS, {}, false, false},
    {"garbage PNG", [](const DataCopy& d) { Garble(d / "image/chara/wang/Yasumi.png"); },
     {33}, {}, {}, REAL_TRACKS, {}, false, false},
    {"PNG declaring 100000 x 100000 pixels", [](const DataCopy& d) { ClaimHugeSize(d / "image/chara/michael/Kamae.png"); },
     {73}, {}, {}, REAL_TRACKS, {}, false, false},
    {"folder named like a picture", [](const DataCopy& d) { ReplaceByFolder(d / "image/chara/cox/Kamae.png"); },
     {67}, {}, {}, REAL_TRACKS, {}, false, false},
    {"zero-byte WAV", [](const DataCopy& d) { Empty(d / "sound/se/voice/KO.wav"); },
     {}, {}, {12}, REAL_TRACKS, {}, false, false},
    {"truncated WAV", [](const DataCopy& d) { CutInHalf(d / "sound/se/attack/step.wav"); },
     {}, {}, {26}, REAL_TRACKS, {}, false, false},
    {"garbage WAV", [](const DataCopy& d) { Garble(d / "sound/se/select/decide.wav"); },
     {}, {}, {28}, REAL_TRACKS, {}, false, false},
    {"folder named like a sound", [](const DataCopy& d) { ReplaceByFolder(d / "sound/se/voice/fight.wav"); },
     {}, {}, {11}, REAL_TRACKS, {}, false, false},
    {"zero-byte MP3", [](const DataCopy& d) { Empty(d / "sound/bgm/10-battle-blaze.mp3"); },
     {}, {}, {}, REAL_TRACKS, {1}, false, false},
    {"truncated MP3", [](const DataCopy& d) { CutInHalf(d / "sound/bgm/10-battle-blaze.mp3"); },
     {}, {}, {}, REAL_TRACKS, {}, false, false},
    {"garbage MP3", [](const DataCopy& d) { Garble(d / "sound/bgm/00-menu.mp3"); },
     {}, {}, {}, REAL_TRACKS, {0}, false, false},
    {"zero-byte OGG", [](const DataCopy& d) { Empty(d / "sound/bgm/20-battle-storm.ogg"); },
     {}, {}, {}, REAL_TRACKS, {2}, false, false},
    {"truncated OGG", [](const DataCopy& d) { CutInHalf(d / "sound/bgm/20-battle-storm.ogg"); },
     {}, {}, {}, REAL_TRACKS, {}, false, false},
    {"garbage OGG", [](const DataCopy& d) { Garble(d / "sound/bgm/20-battle-storm.ogg"); },
     {}, {}, {}, REAL_TRACKS, {2}, false, false},
    {"text file named .mp3 among good tracks", [](const DataCopy& d) { WriteAll(d / "sound/bgm/05-notes.mp3", "track list: menu, blaze, storm\n"); },
     {}, {}, {}, REAL_TRACKS + 1, {1}, false, false},
    {"60 music files", [](const DataCopy& d) { AddSixtyTracks(d); },
     {}, {}, {}, BGM_MAX, {}, false, false},
    {"font file missing", [](const DataCopy& d) { fs::remove(d / FONT_FILE); },
     {}, {}, {}, REAL_TRACKS, {}, true, false},
    {"garbage font file", [](const DataCopy& d) { Garble(d / FONT_FILE); },
     {}, {}, {}, REAL_TRACKS, {}, true, false},
    {"font file cut after 1000 bytes", [](const DataCopy& d) { KeepFirstBytes(d / FONT_FILE, 1000); },
     {}, {}, {}, REAL_TRACKS, {}, true, false},
    {"1 Hz 8-bit WAV of 6087 bytes", [](const DataCopy& d) { WriteWav(d / "sound/se/voice/KO.wav", Wav(1, 8, 6087)); },
     {}, {}, {12}, REAL_TRACKS, {}, false, false},
    {"1 Hz 16-bit WAV of 12174 bytes", [](const DataCopy& d) { WriteWav(d / "sound/se/voice/perfect.wav", Wav(1, 16, 12174)); },
     {}, {}, {13}, REAL_TRACKS, {}, false, false},
    {"WAV a second longer than the longest sound", [](const DataCopy& d) { WriteWav(d / "sound/se/voice/round1.wav", Wav(WAV_MIN_RATE, 8, (WAV_MAX_SECONDS + 1) * WAV_MIN_RATE)); },
     {}, {}, {1}, REAL_TRACKS, {}, false, false},
    {"WAV at the lowest rate, 8-bit, as long as the longest sound", [](const DataCopy& d) { WriteWav(d / "sound/se/voice/round1.wav", Wav(WAV_MIN_RATE, 8, WAV_MAX_SECONDS * WAV_MIN_RATE)); },
     {}, {}, {}, REAL_TRACKS, {}, false, false},
    {"Ogg Vorbis in a WAV slot", [](const DataCopy& d) { fs::copy_file(d / "sound/bgm/20-battle-storm.ogg", d / "sound/se/voice/timeup.wav", fs::copy_options::overwrite_existing); },
     {}, {}, {15}, REAL_TRACKS, {}, false, false},
    {"FIFO named like a sound", [](const DataCopy& d) { ReplaceByFifo(d / "sound/se/voice/KO.wav"); },
     {}, {}, {12}, REAL_TRACKS, {}, false, false},
    {"sound linked to an endless device", [](const DataCopy& d) { LinkToEndlessDevice(d / "sound/se/voice/fight.wav"); },
     {}, {}, {11}, REAL_TRACKS, {}, false, false},
    {"FIFO named like the font", [](const DataCopy& d) { ReplaceByFifo(d / FONT_FILE); },
     {}, {}, {}, REAL_TRACKS, {}, true, false},
    {"font linked to an endless device", [](const DataCopy& d) { LinkToEndlessDevice(d / FONT_FILE); },
     {}, {}, {}, REAL_TRACKS, {}, true, false},
    {"font without line height", [](const DataCopy& d) { ReplaceFont(d, "--ascent 0 --descent 0"); },
     {}, {}, {}, REAL_TRACKS, {}, false, false},
    {"font with lines of 1/16384 em", [](const DataCopy& d) { ReplaceFont(d, "--ascent 1 --descent 0 --units-per-em 16384"); },
     {}, {}, {}, REAL_TRACKS, {}, false, false},
    {"font with a glyph 30 em tall", [](const DataCopy& d) { ReplaceFont(d, "--glyph-height 30000"); },
     {}, {}, {}, REAL_TRACKS, {}, false, false},
    {"unreadable picture, sound, track and font", [](const DataCopy& d) { MakeUnreadable(d / "image/chara/common/Fire.png"); MakeUnreadable(d / "sound/se/attack/hadou.wav"); MakeUnreadable(d / "sound/bgm/10-battle-blaze.mp3"); MakeUnreadable(d / FONT_FILE); },
     {10}, {}, {23}, REAL_TRACKS, {1}, true, true},
};
// clang-format on

void ExpectSlots(const std::vector<int32_t>& held, int loaded, const std::set<int>& bad, const char* table) {
    // A slot below loaded that is not in bad must hold a handle of 0 or more, and any other slot
    // must hold -1. For example, IMAGE_BANK with bad {0} wants -1 at slot 0, handles at 1 to 80,
    // and -1 from 81 on.
    for (int slot = 0; slot < int(held.size()); ++slot) {
        if (slot < loaded && !bad.count(slot))
            EXPECT_GE(held[slot], 0) << table << " slot " << slot << " should have loaded";
        else
            EXPECT_EQ(held[slot], -1) << table << " slot " << slot << " should be empty";
    }
}

// After the game ends, all four tables must be back to -1 and the music count to 0.
void ExpectAllReleased(const AssetHandles& after) {
    for (const auto* table : {&after.images, &after.backgrounds, &after.sounds, &after.tracks})
        for (int32_t handle : *table) EXPECT_EQ(handle, -1);
    EXPECT_EQ(after.bgmCount, 0);
}

class DamagedData : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedData, GameRunsAMatchWithOnlyTheDamagedSlotEmpty) {
    const DamageCase& c = GetParam();
    // Where the process reads files whatever their permissions, the unreadable case cannot fail as
    // it expects, so it is skipped.
    if (c.needsPermissions && PermissionsAreIgnored())
        GTEST_SKIP() << "this user reads files whatever their permissions (root)";
    DataCopy data;
    c.damage(data);

    // The game runs from title to fight on the damaged copy and ends with Escape. Both what it
    // held during play and what it held afterwards are reported.
    const GameRun run = RunScriptedGame(data.path());

    EXPECT_EQ(run.status, 0);
    EXPECT_GT(run.titleFrames, 0);
    EXPECT_GT(run.selectFrames, 0);
    // Reaching the fight shows the damage did not stop the game on the way.
    EXPECT_GE(run.furthestPhase, PHASE_FIGHT) << "the fight never started";
    ExpectSlots(run.held.images, LOADED_IMAGES, c.badImages, "IMAGE_BANK");
    // The background table has 4 slots that must load.
    ExpectSlots(run.held.backgrounds, 4, c.badBackgrounds, "BG_IMAGES");
    ExpectSlots(run.held.sounds, LOADED_SOUNDS, c.badSounds, "SOUND_BANK");
    EXPECT_EQ(run.held.bgmCount, c.bgmCount);
    // Tracks are checked only up to the listed count. With the text file named 05-notes.mp3, six
    // entries are listed and slot 1, where it sorts after 00-menu, must be empty.
    ExpectSlots(run.held.tracks, c.bgmCount, c.badTracks, "BGM_LIST");
    // Fonts must exist whether or not the font file loads, and the title must still draw over 100
    // text pixels.
    for (int32_t font : run.held.fonts) EXPECT_GE(font, 0) << "a font is made even without its file";
    EXPECT_GT(run.textPixels, 100) << "the title's words drew nothing";
    // The font message must appear when, and only when, the case expects the font file to fail.
    const bool fontMessage = run.errors.find(FONT_FAILURE) != std::string::npos;
    EXPECT_EQ(fontMessage, c.fontFails) << run.errors;
    ExpectAllReleased(run.afterwards);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// "zero-byte PNG" becomes "zero_byte_PNG". Casting to uint8_t keeps isalnum from receiving a
// negative char.
std::string CaseName(const ::testing::TestParamInfo<DamageCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(uint8_t(*p)) ? *p : '_';
    return name;
}

// One test per entry of CASES, each named after its case.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedData, ::testing::ValuesIn(CASES), CaseName);

}  // namespace
