// Every input kept for the fuzz targets, the crashes and hangs they once
// found (fuzz/regressions) and their seeds (fuzz/corpus), replayed through
// the same code the targets run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz/exercise.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The files kept for one target, seeds and regressions together.
std::vector<fs::path> Inputs(const char* target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(DRUMASH_SOURCE_DIR) / "fuzz" / kind / target;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class KeptInputs : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseHeadless();
        ASSERT_EQ(KitInit(), 0);
    }
    void TearDown() override { KitEnd(); }
    TempFolder folder;
    const fs::path& scratch = folder.path();
};

TEST_F(KeptInputs, ScriptsParseOrFailWithALine) {
    const std::vector<fs::path> files = Inputs("script");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> bytes = ReadBytes(file);
        fuzzing::ExerciseScript(bytes.data(), bytes.size());
    }
}

TEST_F(KeptInputs, OnlineMessagesReadBackOrAreRefused) {
    const std::vector<fs::path> files = Inputs("packet");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> bytes = ReadBytes(file);
        fuzzing::ExercisePacket(bytes.data(), bytes.size());
    }
}

bool IsSeed(const fs::path& file) { return file.parent_path().parent_path().filename() == "corpus"; }

// Seeds are good pictures; every regression is a file the kit must refuse.
TEST_F(KeptInputs, PicturesLoadDrawAndReleaseOrAreRefused) {
    const std::vector<fs::path> files = Inputs("picture");
    ASSERT_FALSE(files.empty());
    const std::string picture = (scratch / "input.png").string();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> bytes = ReadBytes(file);
        const std::vector<uint8_t> built = fuzzing::PictureFile(bytes.data(), bytes.size());
        fuzzing::WriteInput(picture, built.data(), built.size());
        EXPECT_EQ(fuzzing::ExercisePicture(picture) != -1, IsSeed(file));
    }
}

// Seeds and regressions alike make the game's four fonts and draw with them;
// the regressions once hung the start-up or took gigabytes.
TEST_F(KeptInputs, FontsMakeTheGamesFontsAndDraw) {
    const std::vector<fs::path> files = Inputs("font");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        fuzzing::ExerciseFont(file.string());
    }
}

TEST_F(KeptInputs, SoundsLoadPlayAndReleaseEveryWay) {
    const std::vector<fs::path> files = Inputs("sound");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> bytes = ReadBytes(file);
        fuzzing::ExerciseSoundBytes(scratch.string(), bytes.data(), bytes.size());
    }
    // The seeds are good sounds: each loads the way the game loads its kind.
    for (const char* seed : {"tone-8bit.wav", "tone-stereo.wav"})
        EXPECT_NE(fuzzing::ExerciseSound(DRUMASH_SOURCE_DIR "/fuzz/corpus/sound/" + std::string(seed), 0), -1) << seed;
    for (const char* seed : {"tone.mp3", "tone.ogg"})
        EXPECT_NE(fuzzing::ExerciseSound(DRUMASH_SOURCE_DIR "/fuzz/corpus/sound/" + std::string(seed), 3), -1) << seed;
}

}  // namespace
