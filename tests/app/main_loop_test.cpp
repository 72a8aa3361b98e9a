// The real main loop on the headless kit: a scripted keyboard ends each run
// after a fixed number of passes, and a flip hook looks at every frame.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/screen.h"
#include "app/shell.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/kit_calls.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint32_t CLOCK_MASK = 0x7FFFFFFF;

// Runs the game in a fresh empty folder, so start-up finds no data at all.
class MainLoop : public ::testing::Test {
protected:
    void TearDown() override {
        KitSetKeySource({});
        KitSetFlipHook({});
        KitRecordDrawCalls(false);
        KitTakeRecordedCalls();
    }

    // Runs until Escape goes down in pass `escapePass` (1 = the first pass).
    // `press` adds keys for a pass; `onFlip` sees each completed frame and
    // `watch` the game's state. What the run prints on stderr is kept in
    // `messages`.
    int Run(int escapePass, std::function<void(int pass, uint8_t keys[256])> press = {},
            std::function<void(int pass)> onFlip = {}, const RUN_WATCH& watch = {}) {
        passes = flips = 0;
        KitUseHeadless();
        KitSetKeySource([this, escapePass, press](uint8_t keys[256]) {
            ++passes;
            if (passes >= escapePass) keys[KEY_ESCAPE] = 1;
            if (press) press(passes, keys);
        });
        KitSetFlipHook([this, onFlip] {
            ++flips;
            if (onFlip) onFlip(flips);
        });
        const char* argv[] = {"drumash", "-window"};
        testing::internal::CaptureStderr();
        const int status = RunGame(2, argv, 1u, watch);
        messages = testing::internal::GetCapturedStderr();
        return status;
    }

    TempFolder folder;
    WorkingFolder inFolder{folder.path()};
    int passes = 0;
    int flips = 0;
    std::string messages;
};

TEST_F(MainLoop, EscapeHeldAtStartEndsOnTheFirstPassWithoutDrawing) {
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(flips, 0);
}

TEST_F(MainLoop, EscapeEndsThePassItIsSeenIn) {
    EXPECT_EQ(Run(4), 0);
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(flips, 3);
}

// Passes begin at least FRAME_MS apart on the kit's clock, also across its
// wrap from 2^31 - 1 to 0, and the wait never stretches a pass beyond need.
TEST_F(MainLoop, PassesStartAtLeastOneFrameApartAlsoAcrossTheClockWrap) {
    for (int start : {0, 0x7FFFFFFF - 300, 0x7FFFFFFF - 1}) {
        std::vector<int> flipMs;
        KitSetVirtualClock(start);
        EXPECT_EQ(Run(40, {}, [&flipMs](int) { flipMs.push_back(KitNowMs()); }), 0);
        ASSERT_EQ(flipMs.size(), 39u) << "start " << start;
        for (size_t i = 1; i < flipMs.size(); ++i) {
            const uint32_t gap = (uint32_t(flipMs[i]) - uint32_t(flipMs[i - 1])) & CLOCK_MASK;
            EXPECT_GE(gap, uint32_t(FRAME_MS)) << "start " << start << ", pass " << i + 1;
            EXPECT_LT(gap, uint32_t(2 * FRAME_MS)) << "start " << start << ", pass " << i + 1;
        }
    }
}

TEST_F(MainLoop, SlowPassIsFollowedOnlyByTheShortWait) {
    constexpr int SLOW_MS = 40;
    std::vector<int> flipMs;
    Run(6, {}, [&flipMs](int flip) {
        flipMs.push_back(KitNowMs());
        if (flip == 3) KitWaitMs(SLOW_MS);
    });
    ASSERT_EQ(flipMs.size(), 5u);
    const int slowGap = flipMs[3] - flipMs[2];
    EXPECT_GE(slowGap, SLOW_MS);
    EXPECT_LT(slowGap, SLOW_MS + FRAME_MS);
}

// With no data the title's first frames show the ground alone: a white field
// between black bands of 75 rows.
TEST_F(MainLoop, StartsWithNoDataFolderAndDrawsTheGround) {
    std::vector<uint32_t> firstFrame;
    const int status = Run(3, {}, [&firstFrame](int flip) {
        if (flip == 1) firstFrame.assign(KitFramebuffer(), KitFramebuffer() + SCREEN_WIDTH * SCREEN_HEIGHT);
    });
    EXPECT_EQ(status, 0);
    ASSERT_EQ(firstFrame.size(), size_t(SCREEN_WIDTH * SCREEN_HEIGHT));
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        const uint32_t expected = (y < 75 || y >= 525) ? 0x000000 : 0xFFFFFF;
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            ASSERT_EQ(firstFrame[y * SCREEN_WIDTH + x] & 0xFFFFFF, expected) << "x " << x << " y " << y;
        }
    }
    EXPECT_NE(messages.find("フォント読込失敗"), std::string::npos) << messages;
    EXPECT_NE(messages.find("remove failure"), std::string::npos) << messages;
}

std::vector<KitCall> DrawingCalls(std::vector<KitCall> calls) {
    std::vector<KitCall> drawing;
    for (KitCall& call : calls) {
        if (call.op != "PlaySound" && call.op != "StopSound") drawing.push_back(std::move(call));
    }
    return drawing;
}

// W on the first pass starts the select, yet that pass still draws the title
// (which shows the ground alone on its first frames); the select draws from
// the next pass on.
TEST_F(MainLoop, SceneChangeTakesEffectOnTheNextPass) {
    std::vector<std::vector<KitCall>> frames;
    std::vector<int32_t> scenes;
    RUN_WATCH watch;
    watch.afterPass = [&](const GAME_STATE& game) {
        frames.push_back(DrawingCalls(KitTakeRecordedCalls()));
        scenes.push_back(game.scene);
    };
    KitRecordDrawCalls(true);
    Run(
        3, [](int pass, uint8_t keys[256]) { keys[KEY_W] = pass == 1; }, {}, watch);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(scenes, (std::vector<int32_t>{SCENE_SELECT, SCENE_SELECT}));

    ASSERT_EQ(frames[0].size(), 3u) << "only the ground in the title's first frame";
    const std::vector<std::vector<int64_t>> ground = {
        {0, 0, 800, 600, 0xFFFFFF, 1},
        {0, 0, 800, 75, 0x000000, 1},
        {0, 525, 800, 600, 0x000000, 1},
    };
    for (size_t i = 0; i < ground.size(); ++i) {
        EXPECT_EQ(frames[0][i].op, "FillBox");
        EXPECT_EQ(frames[0][i].args, ground[i]);
        EXPECT_EQ(frames[1][i].op, "FillBox");
        EXPECT_EQ(frames[1][i].args, ground[i]);
    }
    EXPECT_GT(frames[1].size(), 3u) << "the select draws over the ground";
}

// With no display to open, the program prints one line and ends with -1.
TEST(Program, EndsWithStatusMinusOneWhenNoDisplayIsReachable) {
    const std::string binary = std::string(DRUMASH_BINARY_DIR) + "/drumash";
    if (!std::filesystem::exists(binary)) GTEST_SKIP() << binary << " is not built";
    char name[] = "/tmp/drumash-stderr-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    const TempFolder runtime;
    // A runtime folder keeps the Wayland client library from adding a
    // complaint of its own; SDL ignores SIGTERM, hence KILL if it hangs.
    const std::string command =
        "timeout -s KILL 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
        "XDG_RUNTIME_DIR='" +
        runtime.path().string() + "' '" + binary + "' -window >/dev/null 2>'" + name + "'";
    const int status = std::system(command.c_str());
    std::string messages;
    if (FILE* f = std::fopen(name, "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) messages.append(buffer, n);
        std::fclose(f);
    }
    std::filesystem::remove(name);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 255);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "exactly one line: " << messages;
}

}  // namespace
