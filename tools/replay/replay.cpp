/*
 * Parses the command line and the script, then runs the game headless, either offline here or
 * online through ReplayOnline, which installs its own key source and watch. Setup problems return
 * 2 before the game starts: a bad argument, an unreadable or malformed script, or a --data or
 * --shot-dir folder that fails. Offline, ScriptKeys gives each pass its keys. The afterPass watch
 * writes that pass's trace line and takes any screenshot asked for it, erasing the pass from the
 * shot set, so any pass still in the set afterwards never ran. Run, trace and shot failures return
 * 1.
 */
#include "tools/replay/replay.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/shell.h"
#include "online/rollback.h"
#include "platform/headless.h"
#include "tools/replay/online.h"
#include "tools/replay/script.h"
#include "tools/replay/trace.h"

namespace {

// A script is a few lines per key change; a larger input is some other file
// given by mistake (or a device such as /dev/zero), refused before it fills memory.
constexpr size_t MAX_SCRIPT_BYTES = 16 << 20;
// Each fread asks for up to this many bytes and the size check runs after each block, so a refused
// file has been read at most one block past MAX_SCRIPT_BYTES.
constexpr size_t READ_BLOCK_BYTES = 1 << 16;

// Delay and record path are kept here even offline so ParseArguments can refuse them without
// --host or --join; a delay of -1 means none was given.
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
    // rfind takes the last colon, so box:7000 gives host box and port 7000, while :7000 (empty
    // host) and box: are refused.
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
    // Options that take a value consume the next argument through ++i; the first word not starting
    // with '-' is the script, and a lone - also counts as a script path.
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
    // These checks run after the loop, so option order does not matter: --delay 2 --host 7000
    // s.txt is accepted although --delay comes first.
    if (options.scriptPath.empty()) return std::string("missing SCRIPT");
    if (!options.online && (options.delay >= 0 || !options.recordPath.empty()))
        return std::string("--delay and --record: only with --host or --join");
    if (options.online && !options.shots.empty()) return std::string("--shot: not with --host or --join");
    // The shared values are copied only now because --delay, --seed and --record may come before
    // --host or --join, when online did not yet exist.
    if (options.online) {
        options.online->delay = options.delay;
        options.online->seed = options.seed;
        options.online->recordPath = options.recordPath;
    }
    return std::nullopt;
}

// The script's text; on failure false, with the reason (a folder, a missing
// file, one too large) in `problem`.
bool ReadScript(const std::string& path, std::string& text, std::string& problem) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        problem = std::strerror(errno);
        return false;
    }
    std::vector<char> block(READ_BLOCK_BYTES);
    for (size_t got; (got = std::fread(block.data(), 1, block.size(), file)) > 0;) {
        text.append(block.data(), got);
        if (text.size() > MAX_SCRIPT_BYTES) {
            std::fclose(file);
            problem = "longer than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes, which no script is";
            return false;
        }
    }
    // errno is saved before fclose, which may change it; a read failure, unlike an open failure,
    // only shows up here.
    const bool failed = std::ferror(file);
    const int reason = errno;
    std::fclose(file);
    if (failed) problem = std::strerror(reason);
    return !failed;
}

// Pads the pass to six digits: pass 42 in shots gives shots/frame-000042.png, and larger numbers
// just make the name longer.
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
    std::string text;
    std::string problem;
    if (!ReadScript(options.scriptPath, text, problem)) {
        std::fprintf(err, "%s: cannot read the script: %s\n", options.scriptPath.c_str(), problem.c_str());
        return 2;
    }
    ReplayScript script;
    ScriptError error;
    if (!ParseReplayScript(text, script, error)) {
        std::fprintf(err, "line %d: %s\n", error.line, error.what.c_str());
        return 2;
    }
    std::error_code fsError;
    // Screenshots go where the tool was started, whatever --data changes to.
    options.shotDir = std::filesystem::absolute(options.shotDir, fsError).string();
    // current_path changes the directory of the whole process, so from here the game's relative
    // data paths are read from --data.
    if (!options.dataDir.empty()) {
        std::filesystem::current_path(options.dataDir, fsError);
        if (fsError) {
            std::fprintf(err, "--data %s: %s\n", options.dataDir.c_str(), fsError.message().c_str());
            return 2;
        }
    }
    // The shot folder is created only when a shot is asked for, and before the game runs, so a bad
    // folder costs no replay.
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
    std::optional<int> traceError;  // errno of the first failed write
    int32_t lastPass = -1;
    RUN_WATCH watch;
    watch.afterPass = [&](const GAME_STATE& game) {
        const int32_t pass = scriptKeys.Pass();
        lastPass = pass;
        std::string line = TraceLine(pass, game, KitTakeRecordedCalls());
        // Only the first failed write is recorded, and the game is asked to stop instead of
        // running passes whose lines cannot be written.
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size() && !traceError) {
            traceError = errno;
            KitRequestQuit();  // nothing more can be reported
        }
        // erase returns 1 only for a pass still in the set, so each asked-for shot is tried once.
        if (options.shots.erase(pass) && !KitSaveScreenshot(ShotPath(options.shotDir, pass).c_str())) {
            std::fprintf(err, "%s: cannot write the screenshot\n", ShotPath(options.shotDir, pass).c_str());
            shotFailed = true;
        }
    };
    KitUseHeadless();
    const char* gameArgs[] = {"drumash"};
    // The game gets an argv holding only its own name, so none of the tool's options reach it; the
    // seed is the command line's, else the script's, else the default.
    int status = RunGame(1, gameArgs, ReplaySeed(script, options.seed), watch);
    // A failed flush counts as a failed trace write too, since buffered lines may be lost there.
    if (std::fflush(out) != 0 && !traceError) traceError = errno;
    if (status == RUN_KIT_FAILED) std::fprintf(err, "the headless kit could not start\n");
    // Any end other than RUN_DONE exits 1, with a message only for a kit that could not start.
    if (status != RUN_DONE) return 1;
    if (traceError) {
        std::fprintf(err, "cannot write the trace: %s\n", std::strerror(*traceError));
        return 1;
    }
    // Shots asked for a pass that never ran: past the script's end, or after an Escape.
    for (int32_t frame : options.shots) {
        std::fprintf(err, "%s: not written, the replay ended after pass %d\n", ShotPath(options.shotDir, frame).c_str(),
                     lastPass);
        shotFailed = true;
    }
    return shotFailed ? 1 : 0;
}
