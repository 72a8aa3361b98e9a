// The real game, built and installed, played through a virtual X display with
// real key presses. The shell scripts beside this file do the playing and say
// what failed; these tests start them and read their exit status. Screenshots
// and logs of the last run stay in the build folder under e2e/.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

const std::string SCRIPTS = DRUMASH_SOURCE_DIR "/tests/e2e/";
const std::string OUT = DRUMASH_BINARY_DIR "/e2e/";
const std::string GAME_AND_DATA = DRUMASH_BINARY_DIR "/drumash " DRUMASH_SOURCE_DIR "/data";

bool Succeeds(const std::string& command) {
    int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Installed(const char* program) { return Succeeds(std::string("command -v ") + program + " >/dev/null 2>&1"); }

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Require({"Xvfb", "xdotool"});
        if (!Stopped() && !Succeeds("/usr/bin/python3 -c 'import numpy, PIL.ImageGrab' 2>/dev/null"))
            Missing("python3-numpy or python3-pil");
    }

    // A missing program skips the test on a developer's machine. CI runs
    // scripts/setup first, which installs them all, so there it is a fault.
    void Require(std::initializer_list<const char*> programs) {
        for (const char* program : programs)
            if (!Installed(program)) return Missing(program);
    }

    void Missing(const std::string& what) {
        if (std::getenv("CI")) FAIL() << what << " is not installed: scripts/setup must install it";
        GTEST_SKIP() << what << " is not installed (scripts/setup installs it)";
    }

    bool Stopped() { return IsSkipped() || HasFatalFailure(); }

    void RunScript(const std::string& script, const std::string& args, const std::string& out) {
        std::string command = "bash " + SCRIPTS + script + " " + args + " " + OUT + out;
        EXPECT_TRUE(Succeeds(command)) << command << " failed; its screenshots and logs are in " << OUT + out;
    }
};

TEST_F(EndToEnd, PlaysTitleSelectAndAFightInAWindow) { RunScript("play.sh", "window " + GAME_AND_DATA, "window"); }

// Only a window manager grows a window that asks for full screen.
TEST_F(EndToEnd, FullScreenScalesThePictureWithItsAspectKept) {
    Require({"matchbox-window-manager"});
    if (Stopped()) return;
    RunScript("play.sh", "fullscreen " + GAME_AND_DATA, "fullscreen");
}

TEST_F(EndToEnd, InstalledTreeStartsFromAnyFolder) { RunScript("installed.sh", "tree " DRUMASH_BINARY_DIR, "tree"); }

// Installs into the machine itself, so it runs only as root and never over a
// drumash package that someone installed on purpose.
TEST_F(EndToEnd, DebianPackageInstallsStartsAndRemoves) {
    if (geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
    Require({"cpack", "dpkg", "dpkg-deb", "lintian", "man"});
    if (Stopped()) return;
    if (Succeeds("dpkg-query -W -f='${Status}' drumash 2>/dev/null | grep -q 'ok installed'"))
        GTEST_SKIP() << "a drumash package is already installed; leaving it alone";
    RunScript("installed.sh", "deb " DRUMASH_BINARY_DIR, "deb");
}

}  // namespace
