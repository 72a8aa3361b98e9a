// Ctrl-C and kill on the headless tools: each ends at once, killed by the
// signal, as a shell expects of any program (status 128 + the signal).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

constexpr auto STARTED_WITHIN = 60s;  // loading the data on a busy machine
constexpr auto ENDED_WITHIN = 5s;

int ThreadCount(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    int count = 0;
    for (fs::directory_iterator entry(tasks, error), end; !error && entry != end; entry.increment(error)) ++count;
    return count;
}

// The tool run with the default action for both signals, whatever this
// process was started with, and with its output thrown away.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGINT);
    sigaddset(&both, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &both);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// The status once the process ended, or nullopt (and killed) when it was still running after `within`.
std::optional<int> WaitFor(pid_t pid, std::chrono::seconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

struct SignalCase {
    const char* name;
    const char* tool;
    std::vector<std::string> args;  // after the tool's path; SCRIPT stands for a script of 10^8 passes
    int signal;
};

class ToolSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ToolSignal, EndsTheToolAtOnceByTheSignal) {
    const SignalCase& c = GetParam();
    const std::string tool = std::string(DRUMASH_BINARY_DIR "/") + c.tool;
    if (!fs::exists(tool)) GTEST_SKIP() << c.tool << " is not built";
    TempFolder scratch;
    std::vector<std::string> args = {tool};
    for (std::string arg : c.args) {
        if (arg == "SCRIPT") {
            arg = scratch / "long.txt";
            std::ofstream(arg) << "end 100000000\n";
        }
        args.push_back(arg);
    }
    const pid_t pid = Spawn(args);
    ASSERT_GT(pid, 0);
    // SDL sets its signal handlers as the sound starts, before the audio
    // thread: once that thread runs, a signal meets whatever handlers the tool has.
    const auto until = std::chrono::steady_clock::now() + STARTED_WITHIN;
    while (ThreadCount(pid) < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
    ASSERT_GE(ThreadCount(pid), 2) << "the tool never started its sound";
    std::this_thread::sleep_for(200ms);

    kill(pid, c.signal);
    const std::optional<int> status = WaitFor(pid, ENDED_WITHIN);
    ASSERT_TRUE(status) << "still running " << ENDED_WITHIN.count() << " s after the signal";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "exited with " << WEXITSTATUS(*status);
    EXPECT_EQ(WTERMSIG(*status), c.signal);
}

const std::vector<std::string> REPLAY_ARGS = {"--data", DRUMASH_SOURCE_DIR "/data", "SCRIPT"};
const std::vector<std::string> SOAK_ARGS = {"--frames", "100000000", "--data", DRUMASH_SOURCE_DIR "/data"};

INSTANTIATE_TEST_SUITE_P(Tools, ToolSignal,
                         ::testing::Values(SignalCase{"ReplayInterrupted", "drumash-replay", REPLAY_ARGS, SIGINT},
                                           SignalCase{"ReplayTerminated", "drumash-replay", REPLAY_ARGS, SIGTERM},
                                           SignalCase{"SoakInterrupted", "drumash-soak", SOAK_ARGS, SIGINT},
                                           SignalCase{"SoakTerminated", "drumash-soak", SOAK_ARGS, SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
