// 64-bit FNV-1a over each file's name, length and bytes, in the order the
// game loads them; a missing file counts by its name alone.
#include "online/fingerprint.h"

#include <fstream>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "scenes/title.h"

namespace {

// The standard 64-bit FNV-1a offset basis and prime; every Digest starts from the offset basis.
constexpr uint64_t FNV_OFFSET = 0xCBF29CE484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001B3ull;
constexpr size_t READ_CHUNK = 1 << 16;

class Digest {
public:
    void Bytes(const char* data, size_t size) {
        // Each byte is XORed in, then the hash is multiplied by the prime. The cast to unsigned
        // char keeps bytes above 127 from sign-extending into the high bits.
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ static_cast<unsigned char>(data[i])) * FNV_PRIME;
    }
    // The terminating null is hashed too, so "ab" followed by "c" differs from "a" followed by
    // "bc".
    void Text(const std::string& text) { Bytes(text.c_str(), text.size() + 1); }
    void File(const std::string& path) {
        Text(path);
        std::ifstream file(path, std::ios::binary);
        std::vector<char> chunk(READ_CHUNK);
        uint64_t length = 0;
        // A file that cannot be opened skips this loop and hashes as its name plus a length of
        // "0", the same as an empty file. The last, short read still hashes its gcount bytes
        // before the stream turns false.
        while (file) {
            file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            const size_t got = static_cast<size_t>(file.gcount());
            Bytes(chunk.data(), got);
            length += got;
        }
        Text(std::to_string(length));
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = FNV_OFFSET;
};

}  // namespace

FINGERPRINT TakeFingerprint() {
    FINGERPRINT print;
    Digest version;
    version.Text(TITLE_VERSION);
    // Folds the 64-bit digest into 32 bits by XORing its high half into its low half.
    print.game = static_cast<uint32_t>(version.Value() ^ (version.Value() >> 32));

    Digest data;
    // The order is part of the digest: picture slots, then stage pictures, then sounds, then the
    // font.
    for (int32_t slot = 0; slot < PICTURE_FILE_COUNT; ++slot) data.File(PicturePath(slot));
    for (const STAGE_ROW& stage : STAGES) data.File(stage.picture);
    for (const char* sound : SOUND_FILES) data.File(sound);
    data.File(fontFilePath);
    print.data = data.Value();

    // Music gets its own digest so that a refusal can name the music folder apart from the other
    // data.
    Digest music;
    for (const std::string& path : BgmFiles()) music.File(path);
    print.music = music.Value();
    return print;
}
