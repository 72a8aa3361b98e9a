// Only an argument that is exactly "-window" selects windowed mode.
#include <gtest/gtest.h>

#include <vector>

#include "app/shell.h"

namespace {

// Each case lists the arguments after the program name and the expected result: 1 for full screen,
// 0 for windowed. An exact "-window" in any position selects windowed mode, also when repeated.
// Case changes, prefixes, suffixes, a trailing space, an empty string and "--window" all leave
// full screen on.
TEST(Arguments, OnlyExactWindowArgumentSelectsWindowedMode) {
    struct Case {
        std::vector<const char*> args;  // after the program name
        int fullScreen;
    };
    const Case cases[] = {
        {{}, 1},
        {{"-window"}, 0},
        {{"foo", "-window"}, 0},
        {{"-window", "bar"}, 0},
        {{"-window", "-window"}, 0},
        {{"-Window"}, 1},
        {{"-WINDOW"}, 1},
        {{"-window2"}, 1},
        {{"x-window"}, 1},
        {{"-window "}, 1},
        {{"window"}, 1},
        {{"--window"}, 1},
        {{""}, 1},
    };
    for (const Case& c : cases) {
        // The program name goes first so that argv has the layout main receives. Brackets around
        // each argument make an empty or space-ending one visible in a failure message.
        std::vector<const char*> argv = {"drumash"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string shown;
        for (const char* a : c.args) shown += std::string("[") + a + "]";
        EXPECT_EQ(FullScreenFromArgs(static_cast<int>(argv.size()), argv.data()), c.fullScreen) << shown;
    }
}

TEST(Arguments, ProgramNameIsNotAnArgument) {
    // With argc 1 the only entry is the program name, so "-window" there still gives full screen.
    const char* argv[] = {"-window"};
    EXPECT_EQ(FullScreenFromArgs(1, argv), 1);
}

}  // namespace
