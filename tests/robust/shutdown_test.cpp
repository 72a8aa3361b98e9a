// Every way out of the game: Escape in each scene of the headless game, and
// closing the window or running without an audio device on the real SDL
// program under a private X display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/shell.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "game_run.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace fs = std::filesystem;

namespace {

struct EscapeCase {
    const char* name;
    EndIn end;
    bool reachesSelect;
    bool reachesBattle;
};

class EscapeIn : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeIn, EndsWithStatusZeroAndEveryTableGivenBack) {
    const EscapeCase& c = GetParam();
    const fs::path data = fs::path(DRUMASH_SOURCE_DIR) / "data";
    const GameRun run = RunScriptedGame(data, c.end);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.selectFrames > 0, c.reachesSelect);
    EXPECT_EQ(run.battleFrames > 0, c.reachesBattle);
    for (const auto* table : {&run.held.images, &run.held.sounds, &run.held.tracks})
        EXPECT_NE(std::count(table->begin(), table->end(), -1), int(table->size())) << "the data did not load";
    for (const auto* table :
         {&run.afterwards.images, &run.afterwards.backgrounds, &run.afterwards.sounds, &run.afterwards.tracks})
        EXPECT_EQ(std::count(table->begin(), table->end(), -1), int(table->size()));
    EXPECT_EQ(run.afterwards.bgmCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EscapeIn,
                         ::testing::Values(EscapeCase{"Title", EndIn::Title, false, false},
                                           EscapeCase{"Select", EndIn::Select, true, false},
                                           EscapeCase{"Battle", EndIn::Battle, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The banks give back every handle they loaded, and leave -1 behind; the
// fonts, which the game never deletes, go with KitEnd.
TEST(ShutDown, BanksReleaseTheirHandlesAndKitEndTheFonts) {
    const WorkingFolder inData(fs::path(DRUMASH_SOURCE_DIR) / "data");
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    LoadAssets();
    std::vector<int32_t> loaded;
    loaded.insert(loaded.end(), IMAGE_BANK.begin(), IMAGE_BANK.end());
    loaded.insert(loaded.end(), BG_IMAGES.begin(), BG_IMAGES.end());
    loaded.insert(loaded.end(), SOUND_BANK.begin(), SOUND_BANK.end());
    loaded.insert(loaded.end(), BGM_LIST.begin(), BGM_LIST.end());
    loaded.erase(std::remove(loaded.begin(), loaded.end(), -1), loaded.end());
    const int32_t fonts[] = {font16, font20, font40, font80};

    ReleaseAssets();
    EXPECT_EQ(loaded.size(), size_t(81 + 4 + 29 + 5));  // pictures, stages, sounds, music tracks
    for (int32_t handle : loaded) EXPECT_EQ(KitDeleteHandle(handle, 0), -1) << "handle " << handle << " still live";
    for (const int32_t* table : {IMAGE_BANK.data(), BG_IMAGES.data(), SOUND_BANK.data(), BGM_LIST.data()})
        EXPECT_EQ(table[0], -1) << "a released table reads -1";
    for (int32_t font : fonts)
        EXPECT_EQ(KitDrawText(0, 0, 0xFFFFFF, font, "A"), 0) << "fonts outlive the assets' release";

    KitEnd();
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    for (int32_t font : fonts) EXPECT_EQ(KitDrawText(0, 0, 0xFFFFFF, font, "A"), -1) << "KitEnd released it";
    KitEnd();
}

}  // namespace

// The real program on its SDL backend, run by sdl_run.sh on a private X
// display; skipped where the program or the X tools are missing.
namespace {

struct SdlRun {
    std::string output;
    int status = -1;
};

SdlRun RunSdl(const char* ending, const char* environment) {
    SdlRun run;
    const std::string command = std::string(environment) + " bash '" DRUMASH_SOURCE_DIR "/tests/robust/sdl_run.sh' '" +
                                DRUMASH_BINARY_DIR "/drumash' '" DRUMASH_SOURCE_DIR "/data' " + ending + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = pclose(pipe);
    return run;
}

bool SdlRunPossible(std::string& why) {
    if (!fs::exists(DRUMASH_BINARY_DIR "/drumash"))
        why = "drumash is not built";
    else if (std::system("command -v Xvfb xdotool xwd convert >/dev/null 2>&1") != 0)
        why = "Xvfb, xdotool, xwd or convert missing";
    return why.empty();
}

struct SdlCase {
    const char* name;
    const char* ending;
    const char* environment;
};

class SdlProgram : public ::testing::TestWithParam<SdlCase> {};

TEST_P(SdlProgram, ReachesTheBattleAndEndsWithStatusZero) {
    std::string why;
    if (!SdlRunPossible(why)) GTEST_SKIP() << why;
    const SdlRun run = RunSdl(GetParam().ending, GetParam().environment);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("battle yes"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("exit 0"), std::string::npos) << run.output;
}

// Closing the window as a window manager's close button does, mid-battle;
// Escape with an audio driver that does not exist (the game runs silent);
// SIGTERM, which SDL turns into the same quit as the close button.
INSTANTIATE_TEST_SUITE_P(Endings, SdlProgram,
                         ::testing::Values(SdlCase{"WindowClosedMidBattle", "close", ""},
                                           SdlCase{"EscapeWithoutAudioDevice", "escape",
                                                   "SDL_AUDIODRIVER=no-such-driver"},
                                           SdlCase{"TerminatedMidBattle", "sigterm", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
