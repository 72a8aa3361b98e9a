// The online and recording options; a local game's recording replays to the
// same passes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "app/game_options.h"
#include "app/game_state.h"
#include "app/pass.h"
#include "app/shell.h"
#include "platform/headless.h"
#include "tests/support/temp_folder.h"
#include "tools/replay/script.h"

namespace {

// Each case gives the arguments after the program name and the expected fields: online flag, side,
// host, port, input delay and recording path.
TEST(GameOptions, OnlineAndRecordingArguments) {
    struct Case {
        std::vector<const char*> args;
        bool online;
        ONLINE_SIDE side;
        std::string host;
        uint16_t port;
        int delay;
        std::string record;
    };
    const Case cases[] = {
        {{}, false, SIDE_HOST, "", DEFAULT_PORT, DEFAULT_INPUT_DELAY, ""},
        {{"-window", "anything"}, false, SIDE_HOST, "", DEFAULT_PORT, DEFAULT_INPUT_DELAY, ""},
        {{"-host"}, true, SIDE_HOST, "", DEFAULT_PORT, DEFAULT_INPUT_DELAY, ""},
        {{"-host", "9000", "-window"}, true, SIDE_HOST, "", 9000, DEFAULT_INPUT_DELAY, ""},
        {{"-host", "-delay", "0"}, true, SIDE_HOST, "", DEFAULT_PORT, 0, ""},
        {{"-join", "example.org"}, true, SIDE_JOIN, "example.org", DEFAULT_PORT, DEFAULT_INPUT_DELAY, ""},
        {{"-join", "10.0.0.5:7000", "-delay", "4"}, true, SIDE_JOIN, "10.0.0.5", 7000, 4, ""},
        {{"-record", "m.txt"}, false, SIDE_HOST, "", DEFAULT_PORT, DEFAULT_INPUT_DELAY, "m.txt"},
        {{"-join", "h:1", "-record", "m.txt"}, true, SIDE_JOIN, "h", 1, DEFAULT_INPUT_DELAY, "m.txt"},
    };
    // Each of these is refused. Port 0 and 65536 lie outside 1..65535. "-join" needs a host and a
    // numeric port around any colon. "-host" and "-join" exclude each other. A delay of 11 is
    // refused while 0 and 4 pass. "-delay" needs a value and an online side. "-record" needs a
    // path.
    const std::vector<const char*> refused[] = {
        {"-host", "0"},
        {"-host", "65536"},
        {"-join"},
        {"-join", ":7000"},
        {"-join", "h:"},
        {"-join", "h:port"},
        {"-host", "-join", "h"},
        {"-host", "-delay", "11"},
        {"-host", "-delay"},
        {"-delay", "2"},
        {"-record"},
    };
    auto parse = [](const std::vector<const char*>& args, GAME_OPTIONS& options, std::string& shown) {
        std::vector<const char*> argv = {"drumash"};
        argv.insert(argv.end(), args.begin(), args.end());
        for (const char* a : args) shown += std::string("[") + a + "]";
        return ParseGameOptions(static_cast<int>(argv.size()), argv.data(), options);
    };
    for (const std::vector<const char*>& args : refused) {
        GAME_OPTIONS options;
        std::string shown;
        const std::optional<std::string> problem = parse(args, options, shown);
        ASSERT_TRUE(problem) << shown;
        // rfind with position 0 tests only for a "-" at the start, so the message must begin with
        // the option's name.
        EXPECT_EQ(problem->rfind("-", 0), 0u) << shown << ": the message names the option";
    }
    for (const Case& c : cases) {
        GAME_OPTIONS options;
        std::string shown;
        const std::optional<std::string> problem = parse(c.args, options, shown);
        ASSERT_FALSE(problem) << shown << ": " << *problem;
        EXPECT_EQ(options.online, c.online) << shown;
        EXPECT_EQ(options.match.side, c.side) << shown;
        EXPECT_EQ(options.match.host, c.host) << shown;
        EXPECT_EQ(options.match.port, c.port) << shown;
        EXPECT_EQ(options.match.delay, c.delay) << shown;
        EXPECT_EQ(options.recordPath, c.record) << shown;
    }
}

// Keys of two players through title, select and a stretch of battle, with
// R once; the recording, played on a fresh state, gives every pass again.
TEST(GameOptions, ALocalRecordingReplaysToTheSamePasses) {
    TempFolder folder;
    const std::string path = folder / "match.txt";
    int pass = 0;
    KitUseHeadless();
    KitSetKeySource([&pass](uint8_t keys[256]) {
        const int p = pass++;
        // Each press holds its key for three passes from its start: W on passes 20 to 22, Right on
        // 40 to 42, and so on. R comes once, at pass 700.
        const int presses[][2] = {{20, KEY_W}, {40, KEY_RIGHT}, {50, KEY_UP}, {60, KEY_W}, {80, KEY_W}, {700, KEY_R}};
        for (const auto& press : presses)
            if (p >= press[0] && p < press[0] + 3) keys[press[1]] = 1;
        // After pass 300, 4 passes out of every 23 press S on odd passes and Down on even ones.
        if (p > 300 && p % 23 < 4) keys[p % 2 ? KEY_S : KEY_DOWN] = 1;
        // Escape from pass index 900 on ends the run with 900 updated passes, which the script's
        // end must record.
        if (p >= 900) keys[KEY_ESCAPE] = 1;
    });
    std::vector<uint64_t> played;
    RUN_WATCH watch;
    watch.afterPass = [&](const GAME_STATE& game) { played.push_back(StateChecksum(game)); };
    const char* argv[] = {"drumash", "-record", path.c_str()};
    // Seed 77 is given explicitly so that the recording has a known seed to check against.
    ASSERT_EQ(RunGame(3, argv, 77u, watch), 0);

    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    ReplayScript script;
    ScriptError error{};
    ASSERT_TRUE(ParseReplayScript(text.str(), script, error)) << error.what << "\n" << text.str();
    EXPECT_EQ(script.seed, 77u);
    ASSERT_EQ(script.end, 900);
    KitUseHeadless();
    ASSERT_TRUE(StartGame(0)) << "the same assets as the game had";
    // The replay starts from a fresh state built from the recorded seed, and ScriptKeys yields the
    // recorded snapshot for each pass.
    GAME_STATE game = NewGameState(*script.seed);
    ScriptKeys keys(script);
    std::vector<uint64_t> replayed;
    for (int32_t p = 0; p < script.end; ++p) {
        uint8_t down[KEY_CODES] = {};
        keys.NextPass(down);
        // The replay runs undrawn because only state checksums are compared.
        RunPass(game, down, PASS_UNDRAWN);
        replayed.push_back(StateChecksum(game));
    }
    EndGame();
    // Equality pass for pass means the recording holds every key change and the seed needed to
    // rebuild each state.
    EXPECT_EQ(replayed, played);
}

}  // namespace
