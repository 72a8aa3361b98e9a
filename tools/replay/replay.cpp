#include "tools/replay/replay.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/game_state.h"
#include "app/shell.h"
#include "online/rollback.h"
#include "platform/headless.h"
#include "tools/replay/online.h"
#include "tools/replay/script.h"
#include "tools/replay/trace.h"

namespace {

struct ReplayOptions {
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::set<int32_t> shots;
    std::string shotDir = "shots";
    std::string scriptPath;
    std::optional<ONLINE_REPLAY> online;
    int delay = -1;
    std::string recordPath;
};

// "HOST:PORT" with a port from 1 to 65535.
bool ParseHostPort(const std::string& text, std::string& host, uint16_t& port) {
    const size_t colon = text.rfind(':');
    uint64_t number = 0;
    if (colon == std::string::npos || colon == 0 || !ParseCount(text.substr(colon + 1), UINT16_MAX, number) ||
        number == 0)
        return false;
    host = text.substr(0, colon);
    port = static_cast<uint16_t>(number);
    return true;
}

// Reads the command line; on failure returns the message naming the argument.
std::optional<std::string> ParseArguments(int argc, const char* const* argv, ReplayOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool takesValue = arg == "--data" || arg == "--seed" || arg == "--shot" || arg == "--shot-dir" ||
                          arg == "--host" || arg == "--join" || arg == "--delay" || arg == "--record";
        if (takesValue && i + 1 >= argc) return arg + ": missing value";
        uint64_t number = 0;
        if (arg == "--data") {
            options.dataDir = argv[++i];
        } else if (arg == "--seed") {
            if (!ParseCount(argv[++i], UINT32_MAX, number))
                return "--seed " + std::string(argv[i]) + ": not a number from 0 to 4294967295";
            options.seed = static_cast<uint32_t>(number);
        } else if (arg == "--shot") {
            if (!ParseCount(argv[++i], INT32_MAX, number))
                return "--shot " + std::string(argv[i]) + ": not a frame number";
            options.shots.insert(static_cast<int32_t>(number));
        } else if (arg == "--shot-dir") {
            options.shotDir = argv[++i];
        } else if (arg == "--host" || arg == "--join") {
            if (options.online) return arg + ": only one of --host and --join";
            ONLINE_REPLAY& online = options.online.emplace();
            const std::string where = argv[++i];
            if (arg == "--host") {
                online.side = SIDE_HOST;
                if (!ParseCount(where, UINT16_MAX, number) || number == 0)
                    return "--host " + where + ": not a port from 1 to 65535";
                online.port = static_cast<uint16_t>(number);
            } else {
                online.side = SIDE_JOIN;
                if (!ParseHostPort(where, online.host, online.port))
                    return "--join " + where + ": not HOST:PORT with a port from 1 to 65535";
            }
        } else if (arg == "--delay") {
            if (!ParseCount(argv[++i], MAX_INPUT_DELAY, number))
                return "--delay " + std::string(argv[i]) + ": not 0 to " + std::to_string(MAX_INPUT_DELAY);
            options.delay = static_cast<int>(number);
        } else if (arg == "--record") {
            options.recordPath = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return arg + ": unknown option";
        } else if (options.scriptPath.empty()) {
            options.scriptPath = arg;
        } else {
            return arg + ": only one script may be given";
        }
    }
    if (options.scriptPath.empty()) return std::string("missing SCRIPT");
    if (!options.online && (options.delay >= 0 || !options.recordPath.empty()))
        return std::string("--delay and --record: only with --host or --join");
    if (options.online && !options.shots.empty()) return std::string("--shot: not with --host or --join");
    if (options.online) {
        options.online->delay = options.delay;
        options.online->seed = options.seed;
        options.online->recordPath = options.recordPath;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

std::string ShotPath(const std::string& dir, int32_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace

int ReplayMain(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    ReplayOptions options;
    if (std::optional<std::string> problem = ParseArguments(argc, argv, options)) {
        std::fprintf(err, "%s\n", problem->c_str());
        return 2;
    }
    std::optional<std::string> text = ReadFile(options.scriptPath);
    if (!text) {
        std::fprintf(err, "%s: cannot read the script\n", options.scriptPath.c_str());
        return 2;
    }
    ReplayScript script;
    ScriptError error;
    if (!ParseReplayScript(*text, script, error)) {
        std::fprintf(err, "line %d: %s\n", error.line, error.what.c_str());
        return 2;
    }
    std::error_code fsError;
    if (!options.dataDir.empty()) {
        std::filesystem::current_path(options.dataDir, fsError);
        if (fsError) {
            std::fprintf(err, "--data %s: %s\n", options.dataDir.c_str(), fsError.message().c_str());
            return 2;
        }
    }
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shotDir, fsError);
        if (fsError) {
            std::fprintf(err, "--shot-dir %s: %s\n", options.shotDir.c_str(), fsError.message().c_str());
            return 2;
        }
    }

    if (options.online) return ReplayOnline(*options.online, script, out, err);

    // The pass number is counted at each keyboard snapshot, the first step of a pass.
    ScriptKeys scriptKeys(script);
    KitSetKeySource([&](uint8_t keys[256]) { scriptKeys.NextPass(keys); });
    bool shotFailed = false;
    RUN_WATCH watch;
    watch.afterPass = [&](const GAME_STATE& game) {
        const int32_t pass = scriptKeys.Pass();
        std::string line = TraceLine(pass, game, KitTakeRecordedCalls());
        std::fwrite(line.data(), 1, line.size(), out);
        if (options.shots.count(pass) && !KitSaveScreenshot(ShotPath(options.shotDir, pass).c_str())) {
            std::fprintf(err, "%s: cannot write the screenshot\n", ShotPath(options.shotDir, pass).c_str());
            shotFailed = true;
        }
    };
    KitUseHeadless();
    const char* gameArgs[] = {"drumash"};
    int status = RunGame(1, gameArgs, ReplaySeed(script, options.seed), watch);
    std::fflush(out);
    if (status != 0) {
        std::fprintf(err, "the headless kit could not start\n");
        return 1;
    }
    return shotFailed ? 1 : 0;
}
