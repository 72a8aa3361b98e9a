/*
 * Drives the replay tool through ReplayMain, with temporary files as its output and error streams,
 * so each run yields an exit status and both texts. Scripts are written to the gtest temporary
 * folder and either parsed with ParseReplayScript, stepped through pass by pass with ScriptKeys,
 * or replayed whole. The trace has one JSON line per pass, and Passes reduces each line to its
 * scene, battle phase and win counts. Faults in scripts or arguments must give status 2 with a
 * message on err and nothing on out, while failures to write shots or the trace give status 1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "tests/support/temp_folder.h"
#include "tools/replay/replay.h"
#include "tools/replay/script.h"
#include "tools/replay/trace.h"

namespace {

// The status ReplayMain returned and all it wrote to its out and err streams.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Rewinds first, because the writer leaves the position at the end, then reads 64 KiB at a time
// until fread returns 0. It closes the file, so each FILE can be read only once, and a tmpfile is
// removed when it is closed.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// The ofstream is a temporary that closes at the end of the statement, so the text is on disk
// before the path is returned. Reusing a name overwrites the earlier file.
std::string WriteScript(const std::string& name, const std::string& text) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// argv[0] is the program name. The c_str pointers stay valid because args lives until ReplayMain
// returns.
RunResult Replay(std::vector<std::string> args) {
    std::vector<const char*> argv = {"drumash-replay"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    int status = ReplayMain(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, ReadAll(out), ReadAll(err)};
}

// The comment after '#' and the blank line are skipped. Key names match in any case ("w" and "W"
// both give 17), and codes keep the order of the line, so "Left s" gives 203 then 31 unsorted. "-"
// gives an empty key list.
TEST(ReplayScript, ReadsSeedKeysAndEnd) {
    ReplayScript script;
    ScriptError error;
    ASSERT_TRUE(
        ParseReplayScript("# a match\n\nseed 42\n0 w up   # both decide\n5 -\n7 Left s\nend 9\n", script, error));
    EXPECT_EQ(script.seed, 42u);
    ASSERT_EQ(script.changes.size(), 3u);
    EXPECT_EQ(script.changes[0].keys, (std::vector<int>{17, 200}));
    EXPECT_TRUE(script.changes[1].keys.empty());
    EXPECT_EQ(script.changes[2].frame, 7);
    EXPECT_EQ(script.changes[2].keys, (std::vector<int>{203, 31}));
    EXPECT_EQ(script.end, 9);
}

TEST(ReplayScript, KeysFollowTheLinesAndEscapeComesAtTheEnd) {
    ReplayScript script;
    ScriptError error;
    ASSERT_TRUE(ParseReplayScript("2 W\n4 -\n5 UP DOWN\nend 6\n", script, error));
    // Pass() is -1 until the first NextPass. Each NextPass moves on one pass and marks the keys
    // held then: W from pass 2 until "-" at pass 4, UP and DOWN from pass 5, and at the end frame
    // 6 Escape (code 1) joins the held keys and stays through pass 7.
    ScriptKeys keys(script);
    EXPECT_EQ(keys.Pass(), -1);
    const std::vector<std::vector<int>> expected = {{}, {}, {17}, {17}, {}, {200, 208}, {1, 200, 208}, {1, 200, 208}};
    for (size_t pass = 0; pass < expected.size(); ++pass) {
        // The array is zeroed every pass, so the check sees only what NextPass set.
        uint8_t down[256] = {};
        keys.NextPass(down);
        EXPECT_EQ(keys.Pass(), int32_t(pass));
        std::vector<int> codes;
        for (int code = 0; code < 256; ++code)
            if (down[code]) codes.push_back(code);
        EXPECT_EQ(codes, expected[pass]) << "pass " << pass;
    }
}

TEST(ReplayScript, BadScriptsExitTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"0 W\n1 JUMP\nend 5\n", "line 2: unknown key 'JUMP'"},
        {"3 W\n3 A\nend 5\n", "line 2: frame 3 does not come after frame 3"},
        {"4 W\n2 A\nend 5\n", "line 2: frame 2 does not come after frame 4"},
        {"0 W\n1 -\n", "line 3: missing 'end' line"},
        {"\x01\x02garbage\xff\nend 5\n", "line 1: "},
        {"0 W\nseed 3\nend 5\n", "line 2: 'seed' must come before the first frame line"},
        {"seed 1\nseed 2\nend 5\n", "line 2: a second 'seed' line"},
        {"seed 99999999999\nend 5\n", "line 1: seed '99999999999' is not a number"},
        {"end 5\n6 W\n", "line 2: nothing may follow the 'end' line"},
        {"7 W\nend 7\n", "line 2: end frame 7 does not come after the last frame line"},
        {"0\nend 2\n", "line 1: frame 0 names no keys"},
        {"-1 W\nend 2\n", "line 1: '-1' is neither a frame number nor seed/end"},
    };
    // Every case writes the same bad.txt, overwriting the one before.
    for (const Case& c : cases) {
        RunResult result = Replay({WriteScript("bad.txt", c.script)});
        EXPECT_EQ(result.status, 2) << c.script;
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << c.script << " gave " << result.err;
        EXPECT_EQ(result.out, "") << c.script;
    }
}

// The cases are: no script, a seed that is no number, a negative shot, an unknown option, two
// scripts, --data with no value, and a script that does not exist. Only the status, a non-empty
// err and an empty out are checked.
TEST(ReplayArguments, BadArgumentsExitTwo) {
    std::string script = WriteScript("ok.txt", "end 1\n");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--seed", "x", script},
        {"--shot", "-3", script},
        {"--frobnicate", script},
        {script, script},
        {"--data"},
        {testing::TempDir() + "no-such-script.txt"},
    };
    for (const auto& args : cases) {
        RunResult result = Replay(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err, "");
        EXPECT_EQ(result.out, "");
    }
}

// Taps a key: down for 3 passes from `frame`, then released.
void Tap(std::string& script, int frame, const char* key) {
    // For example Tap(s, 10, "W") appends "10 W\n13 -\n".
    script += std::to_string(frame) + " " + key + "\n" + std::to_string(frame + 3) + " -\n";
}

// Title, both players on the random cell, random stage, then a first round
// left to run out of time, then player 1 walking in and attacking until the match is won.
std::string WholeMatchScript() {
    // A fixed seed makes the random cell and random stage pick the same way on every run, which
    // the second replay below relies on.
    std::string script = "seed 2024\n";
    Tap(script, 10, "W");   // leave the title
    Tap(script, 20, "W");   // 1P decides on ???
    Tap(script, 30, "UP");  // 2P decides on ???
    Tap(script, 40, "W");   // random stage
    // Round 1: intro 180 frames, fight 1500, time-up 240: stay still.
    for (int frame = 2100; frame < 9000; frame += 20) {
        Tap(script, frame, "D");
        Tap(script, frame + 10, "S");
    }
    return script + "end 9500\n";
}

// The battle fields default to -1, so a line whose battle is null keeps -1. Pass{} sets scene to
// 0.
struct Pass {
    int scene;
    int phase = -1;
    int wins1 = -1;
    int wins2 = -1;
};

// The regexes are static, so they are built once. The lazy ".*?" skips the battle fields between
// phase and wins1, and wins2 must follow wins1 directly. Only lines ended by '\n' count, so a last
// line without one is dropped.
std::vector<Pass> Passes(const std::string& trace) {
    static const std::regex sceneField("\"scene\":(\\d+)");
    static const std::regex battleFields("\"battle\":\\{\"phase\":(\\d+).*?\"wins1\":(\\d+),\"wins2\":(\\d+)");
    std::vector<Pass> passes;
    size_t start = 0;
    for (size_t end; (end = trace.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = trace.substr(start, end - start);
        std::smatch match;
        Pass pass{};
        if (std::regex_search(line, match, sceneField)) pass.scene = std::stoi(match[1]);
        if (std::regex_search(line, match, battleFields)) {
            pass.phase = std::stoi(match[1]);
            pass.wins1 = std::stoi(match[2]);
            pass.wins2 = std::stoi(match[3]);
        }
        passes.push_back(pass);
    }
    return passes;
}

// With end 9500 the trace must have 9500 lines, one for each of passes 0 to 9499. Across them it
// must show phase 4 with one win each, phase 2, and phase 5 with wins1 at 5, and the last line
// must be scene 0.
TEST(ReplayTrace, WholeMatchFromTitleToTitleIsReproducible) {
    std::string script = WriteScript("match.txt", WholeMatchScript());
    RunResult first = Replay({script});
    ASSERT_EQ(first.status, 0) << first.err;
    std::vector<Pass> passes = Passes(first.out);
    ASSERT_EQ(passes.size(), 9500u);

    EXPECT_NE(first.out.find("{\"play\":\"sound/se/select/decide.wav\",\"type\":1}"), std::string::npos);
    bool timeUpShared = false, knockOut = false, redWin = false;
    for (const Pass& pass : passes) {
        timeUpShared |= pass.phase == 4 && pass.wins1 == 1 && pass.wins2 == 1;
        knockOut |= pass.phase == 2;
        redWin |= pass.phase == 5 && pass.wins1 == 5;
    }
    EXPECT_TRUE(timeUpShared);
    EXPECT_TRUE(knockOut);
    EXPECT_TRUE(redWin);
    EXPECT_EQ(passes.back().scene, 0);  // back on the title

    RunResult second = Replay({script});
    EXPECT_EQ(second.status, 0);
    // Comparing with == in EXPECT_TRUE prints only the message on failure, not two 9500-line
    // traces.
    EXPECT_TRUE(first.out == second.out) << "the same script and seed must give the same trace";
}

// ESC at frame 3 stops the run before that pass writes a line, leaving the lines of passes 0 to 2.
// The first line opens on the title with select phase 0 and cursor1P 6, and battle is null. Shot 1
// is named with six digits, frame-000001.png.
TEST(ReplayTrace, EscapeEndsWithoutALineAndShotsAreWritten) {
    std::string dir = testing::TempDir() + "replay-shots";
    RunResult result = Replay({"--shot", "1", "--shot-dir", dir, WriteScript("esc.txt", "0 -\n3 ESC\nend 10\n")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Passes(result.out).size(), 3u);
    EXPECT_EQ(result.out.rfind("{\"frame\":0,\"scene\":0,\"audio\":[],\"select\":{\"phase\":0,\"cursor1P\":6", 0), 0u);
    EXPECT_NE(result.out.find("\"battle\":null}"), std::string::npos);
    EXPECT_TRUE(std::ifstream(dir + "/frame-000001.png").good());
}

// Scripts that are no script text, and words that would end a message early.
TEST(ReplayScript, ErrorsNameTheRealProblem) {
    // Whole err texts are compared here. A folder gives the system's "Is a directory" text,
    // /dev/zero is refused once it passes 16777216 bytes, and bytes in a quoted word are shown as
    // \x escapes with upper-case hex ("\x00", "\xFF").
    const std::string folder = testing::TempDir() + "script-folder";
    std::filesystem::create_directories(folder);
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {folder, folder + ": cannot read the script: Is a directory\n"},
        {"/dev/zero", "/dev/zero: cannot read the script: longer than 16777216 bytes, which no script is\n"},
        {WriteScript("nul.txt", std::string("0 W\0X\nend 5\n", 12)), "line 1: unknown key 'W\\x00X'\n"},
        {WriteScript("bytes.txt", "seed \xff\x01\nend 5\n"),
         "line 1: seed '\\xFF\\x01' is not a number from 0 to 4294967295\n"},
    };
    for (const Case& c : cases) {
        RunResult result = Replay({c.script});
        EXPECT_EQ(result.status, 2) << c.script;
        EXPECT_EQ(result.err, c.message);
    }
}

// Valid UTF-8 goes into the trace as it is; every byte that is not part of
// valid UTF-8 becomes \udcXX.
TEST(ReplayTrace, FileNamesOfAnyBytesGiveValidJson) {
    struct Case {
        const char* name;
        std::string path;
        std::string json;
    };
    const Case cases[] = {
        {"ASCII", "sound/bgm/02-a.mp3", "sound/bgm/02-a.mp3"},
        {"two- to four-byte UTF-8", "\xc3\xa9\xe6\x9b\xb2\xf0\x9f\x8e\xb5.mp3",
         "\xc3\xa9\xe6\x9b\xb2\xf0\x9f\x8e\xb5.mp3"},
        {"bytes of no UTF-8", "02-\xff\xfe.mp3", "02-\\udcff\\udcfe.mp3"},
        {"an overlong slash", "\xc0\xaf", "\\udcc0\\udcaf"},
        {"an encoded surrogate", "\xed\xa0\x80", "\\udced\\udca0\\udc80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\udcf4\\udc90\\udc80\\udc80"},
        {"a sequence cut short", "\xe6\x9b.mp3", "\\udce6\\udc9b.mp3"},
        {"quote, backslash and a control byte", "a\"b\\c\x01", "a\\\"b\\\\c\\u0001"},
    };
    // Frame 0 of a new game state with one PlaySound call whose string is the path. Its first
    // argument shows up as "type":1.
    const GAME_STATE game = NewGameState(1);
    for (const Case& c : cases) {
        const std::string line = TraceLine(0, game, {KitCall{"PlaySound", {1, 1, 1}, c.path}});
        EXPECT_NE(line.find("\"audio\":[{\"play\":\"" + c.json + "\",\"type\":1}]"), std::string::npos)
            << c.name << ": " << line;
    }
}

// "end 5" runs passes 0 to 4, so shot 500 is never taken. The run gives status 1 and names the
// last pass that did run.
TEST(ReplayShots, AShotOfAPassThatNeverRanFailsWithAMessage) {
    RunResult result =
        Replay({"--shot", "500", "--shot-dir", testing::TempDir() + "never", WriteScript("short.txt", "end 5\n")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("frame-000500.png: not written, the replay ended after pass 4"), std::string::npos)
        << result.err;
}

// The shots go where the tool was started, not into the data folder.
TEST(ReplayShots, ARelativeShotFolderIsTakenFromWhereTheToolStarted) {
    // The data folder is the current folder, taken before the working folder moves to started. The
    // relative "shots" must then land under started and never under data.
    TempFolder started;
    const std::filesystem::path data = std::filesystem::current_path();
    const WorkingFolder inStarted(started.path());
    RunResult result =
        Replay({"--data", data.string(), "--shot", "2", "--shot-dir", "shots", WriteScript("three.txt", "end 3\n")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(started.path() / "shots/frame-000002.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "shots"));
}

// Opening /dev/full succeeds, but every write to it fails with ENOSPC, whose system text ends the
// expected message. The trace is never read, and ReadAll closes err.
TEST(ReplayTrace, ATraceThatCannotBeWrittenFailsWithAMessage) {
    const char* argv[] = {"drumash-replay", nullptr};
    const std::string script = WriteScript("long.txt", "end 2000\n");
    argv[1] = script.c_str();
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    const int status = ReplayMain(2, argv, full, err);
    std::fclose(full);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ReadAll(err), "cannot write the trace: No space left on device\n");
}

}  // namespace
