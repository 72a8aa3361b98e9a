// The real game, built and installed, played through a virtual X display with
// real key presses. The shell scripts beside this file do the playing and say
// what failed; these tests start them and read their exit status. Screenshots
// and logs of the last run stay in the build folder under e2e/.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

const std::string SCRIPTS = DRUMASH_SOURCE_DIR "/tests/e2e/";
const std::string OUT = DRUMASH_BINARY_DIR "/e2e/";

bool Succeeds(const std::string& command) {
    int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Installed(const char* program) {
    return Succeeds(std::string("command -v ") + program + " >/dev/null 2>&1");
}

// Empty when every program the scripts drive is there, else the first missing.
std::string MissingDisplayTool() {
    for (const char* program : {"Xvfb", "xdotool", "matchbox-window-manager"})
        if (!Installed(program)) return program;
    if (!Succeeds("/usr/bin/python3 -c 'import numpy, PIL.ImageGrab' 2>/dev/null")) return "python3-pil or python3-numpy";
    return "";
}

void RunScript(const std::string& script, const std::string& args, const std::string& out) {
    std::string command = "bash " + SCRIPTS + script + " " + args + " " + OUT + out;
    EXPECT_TRUE(Succeeds(command)) << command << " failed; its screenshots and logs are in " << OUT + out;
}

TEST(EndToEnd, PlaysTitleSelectAndFightInAWindowThenFillsTheScreen) {
    std::string missing = MissingDisplayTool();
    if (!missing.empty()) GTEST_SKIP() << missing << " is not installed (scripts/setup installs it)";
    RunScript("play.sh", DRUMASH_BINARY_DIR "/drumash " DRUMASH_SOURCE_DIR "/data", "play");
}

TEST(EndToEnd, InstalledTreeStartsFromAnyFolder) {
    std::string missing = MissingDisplayTool();
    if (!missing.empty()) GTEST_SKIP() << missing << " is not installed (scripts/setup installs it)";
    RunScript("installed.sh", "tree " DRUMASH_BINARY_DIR, "tree");
}

// Installs into the machine itself, so it runs only as root and never over a
// drumash package that someone installed on purpose.
TEST(EndToEnd, DebianPackageInstallsStartsAndRemoves) {
    std::string missing = MissingDisplayTool();
    if (!missing.empty()) GTEST_SKIP() << missing << " is not installed (scripts/setup installs it)";
    if (geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
    if (!Installed("dpkg") || !Installed("cpack")) GTEST_SKIP() << "dpkg or cpack is missing";
    if (Succeeds("dpkg-query -W -f='${Status}' drumash 2>/dev/null | grep -q 'ok installed'"))
        GTEST_SKIP() << "a drumash package is already installed; leaving it alone";
    RunScript("installed.sh", "deb " DRUMASH_BINARY_DIR, "deb");
}

}  // namespace
