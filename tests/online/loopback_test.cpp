// Online play between real processes over loopback UDP: two headless peers
// (drumash-replay --host / --join) play a whole match, a peer is killed, two
// games with different music refuse each other, and a stranger's datagrams
// and a broken peer's messages are shrugged off.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "online/fingerprint.h"
#include "online/packet.h"
#include "platform/net.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string REPLAY = DRUMASH_BINARY_DIR "/drumash-replay";
const std::string DATA = DRUMASH_SOURCE_DIR "/data";

// A port of its own for each run, away from the game's default.
uint16_t FreshPort() {
    static uint16_t next = static_cast<uint16_t>(30000 + getpid() % 20000);
    return next++;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A program started through the shell, with its output in files.
class Process {
public:
    explicit Process(const std::string& command) {
        pid_ = fork();
        if (pid_ == 0) {
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status, or -1 when it had not ended within `seconds`.
    int Wait(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    void Kill() { kill(pid_, SIGKILL); }

private:
    pid_t pid_ = -1;
};

// The trace without its audio calls, which may differ where a rollback muted them.
std::vector<std::string> RecordsOnly(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const size_t audio = line.find(",\"audio\":");
        const size_t select = line.find(",\"select\":");
        lines.push_back(line.substr(0, audio) + line.substr(select));
    }
    return lines;
}

class Loopback : public ::testing::Test {
protected:
    std::string Peer(const std::string& side, const std::string& script, const std::string& name,
                     const std::string& data = DATA) {
        WriteScript(name + ".txt", script);
        return REPLAY + " --data " + data + " " + side + " --record " + folder / (name + ".rec") + " " +
               folder / (name + ".txt") + " > " + folder / (name + ".jsonl") + " 2> " + folder / (name + ".err");
    }
    void WriteScript(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    std::string Out(const std::string& name) { return Read(folder / name); }

    TempFolder folder;
    uint16_t port = FreshPort();
};

// Player 1 leaves the title, picks, starts the battle and kicks until the
// match is won; player 2 decides and stands still.
std::string HostScript(int end) {
    std::string script = "seed 99\n30 W\n32 -\n60 W\n62 -\n90 W\n92 -\n";
    for (int pass = 300; pass + 16 < end; pass += 16)
        script += std::to_string(pass) + " S\n" + std::to_string(pass + 2) + " -\n";
    return script + "end " + std::to_string(end) + "\n";
}
const char* JOIN_SCRIPT = "45 UP\n47 -\nend 4000\n";
constexpr int MATCH_PASSES = 2850;

// Random datagrams at the host's port all through the match, as from a stranger.
void Pelt(uint16_t port, const bool& stop) {
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::mt19937 rng(3);
    uint8_t bytes[512];
    while (!stop) {
        const size_t size = std::uniform_int_distribution<size_t>(1, sizeof bytes)(rng);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(rng());
        sendto(sock, bytes, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    close(sock);
}

TEST_F(Loopback, AWholeMatchGivesTheSameRecordingAndTraceOnBothSides) {
    Process host(Peer("--host " + std::to_string(port), HostScript(MATCH_PASSES), "host"));
    bool stop = false;
    std::thread stranger(Pelt, port, std::cref(stop));
    Process join(Peer("--join 127.0.0.1:" + std::to_string(port), JOIN_SCRIPT, "join"));
    const int hostStatus = host.Wait(120);
    const int joinStatus = join.Wait(10);
    stop = true;
    stranger.join();
    ASSERT_EQ(hostStatus, 0) << Out("host.err");
    ASSERT_EQ(joinStatus, 0) << Out("join.err");
    EXPECT_NE(Out("join.err").find("the other player quit"), std::string::npos);

    const std::string recording = Out("host.rec");
    EXPECT_EQ(recording, Out("join.rec"));
    const std::vector<std::string> hostTrace = RecordsOnly(Out("host.jsonl"));
    EXPECT_EQ(hostTrace, RecordsOnly(Out("join.jsonl")));
    ASSERT_GT(hostTrace.size(), size_t(MATCH_PASSES - 20));
    EXPECT_NE(recording.find("end " + std::to_string(hostTrace.size()) + "\n"), std::string::npos);
    EXPECT_NE(hostTrace.back().find("\"scene\":0"), std::string::npos) << "back at the title";
    EXPECT_NE(Out("host.jsonl").find("\"wins1\":5"), std::string::npos) << "the match was won";

    ASSERT_EQ(
        std::system((REPLAY + " --data " + DATA + " " + folder / "host.rec" + " > " + folder / "replay.jsonl").c_str()),
        0);
    EXPECT_EQ(RecordsOnly(Out("replay.jsonl")), hostTrace);
}

TEST_F(Loopback, APeerKilledMidMatchIsNoticedWithinSeconds) {
    Process host(Peer("--host " + std::to_string(port), HostScript(3000), "host"));
    Process join(Peer("--join 127.0.0.1:" + std::to_string(port), JOIN_SCRIPT, "join"));
    std::this_thread::sleep_for(std::chrono::seconds(4));
    join.Kill();
    const auto killed = Clock::now();
    EXPECT_EQ(host.Wait(15), 4) << Out("host.err");
    EXPECT_LT(Clock::now() - killed, std::chrono::seconds(8));
    EXPECT_NE(Out("host.err").find("stopped answering"), std::string::npos) << Out("host.err");
    // What was confirmed before is still a recording that plays.
    EXPECT_EQ(std::system((REPLAY + " --data " + DATA + " " + folder / "host.rec" + " > /dev/null").c_str()), 0);
}

// The same data, but one more music track on the joining side.
TEST_F(Loopback, GamesWithDifferentMusicRefuseEachOtherSayingSo) {
    const fs::path other = folder.path() / "data";
    fs::create_directories(other);
    for (const auto& entry : fs::directory_iterator(DATA))
        if (entry.path().filename() != "sound")
            fs::create_directory_symlink(entry.path(), other / entry.path().filename());
    fs::create_directories(other / "sound" / "bgm");
    fs::create_directory_symlink(fs::path(DATA) / "sound" / "se", other / "sound" / "se");
    // Copies, not links: clearing the temporary folder would reach through a link to the file.
    for (const auto& track : fs::directory_iterator(fs::path(DATA) / "sound" / "bgm"))
        fs::copy_file(track.path(), other / "sound" / "bgm" / track.path().filename());
    fs::copy_file(fs::path(DATA) / "sound" / "bgm" / "20-battle-storm.ogg", other / "sound" / "bgm" / "30-more.ogg");

    Process host(Peer("--host " + std::to_string(port), "end 100\n", "host"));
    Process join(Peer("--join 127.0.0.1:" + std::to_string(port), "end 100\n", "join", other.string()));
    EXPECT_EQ(host.Wait(20), 5);
    EXPECT_EQ(join.Wait(5), 5);
    for (const char* err : {"host.err", "join.err"})
        EXPECT_NE(Out(err).find("music folders differ"), std::string::npos) << err << ": " << Out(err);
    EXPECT_EQ(Out("host.jsonl"), "") << "no pass ran";
}

// A peer that connects but speaks another protocol version is refused; one
// that sends only broken messages is taken as silent.
TEST_F(Loopback, ABrokenPeerIsRefusedOrTakenAsSilent) {
    struct Case {
        const char* what;
        bool otherVersion;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"another version", true, 5, "protocol version"},
        {"only broken messages", false, 4, "stopped answering"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        port = FreshPort();
        Process host(Peer("--host " + std::to_string(port), "end 100\n", "host"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::string error;
        std::unique_ptr<NetLink> link = NetConnect("127.0.0.1", port, error);
        ASSERT_TRUE(link) << error;
        std::mt19937 rng(7);
        int status = -1;
        for (int tick = 0; tick < 800 && status < 0; ++tick) {
            NetMessage message;
            while (link->Poll(message) != NetEvent::NONE) {
            }
            uint8_t bytes[64];
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
            bytes[0] = 'Z';
            bytes[1] = 'P';
            bytes[2] = c.otherVersion ? PROTOCOL_VERSION + 1 : PROTOCOL_VERSION;
            link->Send(bytes, 1 + rng() % sizeof bytes, tick % 2 ? NetDelivery::RELIABLE : NetDelivery::UNRELIABLE);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (tick % 10 == 0) status = host.Wait(0.01);
        }
        link->Close();
        if (status < 0) status = host.Wait(10);
        EXPECT_EQ(status, c.status) << Out("host.err");
        EXPECT_NE(Out("host.err").find(c.message), std::string::npos) << Out("host.err");
    }
}

}  // namespace
