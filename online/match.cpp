// The online loop. Passes start at least FRAME_MS apart, as in local play;
// between them the network is read every millisecond, so a late pad can
// still correct the coming pass.
#include "online/match.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/key_record.h"
#include "app/shell.h"
#include "assets/sound_bank.h"
#include "online/fingerprint.h"
#include "online/peer.h"
#include "online/screen.h"
#include "platform/kit.h"
#include "platform/net.h"

namespace {

// The value KitProcessMessages returns once the window has been closed.
constexpr int WINDOW_CLOSED = -1;
constexpr uint32_t KIT_CLOCK_WRAP = 0x7FFFFFFF;  // the kit's clock is 31 bits wide
// The longest time the end screen stays up, in milliseconds, when nothing is pressed.
constexpr int64_t END_SCREEN_MS = 8000;
constexpr uint32_t RED_1P = 0xFF8080;
constexpr uint32_t BLUE_2P = 0x8080FF;
constexpr uint32_t YELLOW = 0xFFFF00;

// Exit statuses of an online game.
enum : int {
    EXIT_OK = 0,
    EXIT_NO_CONNECTION = 3,  // the port could not open, the host is unknown or nobody answered
    EXIT_LOST = 4,           // the connection was lost during the match
    EXIT_REFUSED = 5,        // the two games differ
    EXIT_DESYNC = 6,         // the two games went out of step
};

// The return after the switch covers a reason value outside the enum.
const char* RefusalText(REFUSE_REASON reason) {
    switch (reason) {
        case REFUSE_GAME: return "the two games are different versions";
        case REFUSE_DATA: return "the two games' data files (pictures, sounds, font) differ";
        case REFUSE_MUSIC: return "the two games' music folders differ";
        case REFUSE_SIDE: return "both games host, or both join";
    }
    return "the two games differ";
}

struct ENDING {
    int status;
    std::string heading;
    std::string text;
};

// Maps how the match ended to an exit status and a message. An empty text means a quiet ending:
// Finish prints nothing and shows no end screen. The return after the switch covers an unknown
// kind as a lost connection.
ENDING Describe(const ONLINE_END& end, const ONLINE_OPTIONS& options) {
    // Used only in the no-answer text; for example, host "example" and port 7221 give
    // "example:7221".
    const std::string where = options.host + ":" + std::to_string(options.port);
    switch (end.kind) {
        case END_NONE:
        case END_QUIT_HERE: return {EXIT_OK, "", ""};
        case END_QUIT_THERE: return {EXIT_OK, "THE OTHER PLAYER QUIT", "the other player quit"};
        case END_LEFT: return {EXIT_LOST, "CONNECTION LOST", "the connection to the other game was lost"};
        case END_SILENT:
            return {EXIT_LOST, "CONNECTION LOST", "the other game stopped answering (nothing for 5 seconds)"};
        case END_NO_ANSWER: return {EXIT_NO_CONNECTION, "NO ANSWER", "nobody answered at " + where};
        case END_REFUSED_HERE:
        case END_REFUSED_THERE: return {EXIT_REFUSED, "CANNOT PLAY TOGETHER", RefusalText(end.reason)};
        case END_OTHER_VERSION:
            return {EXIT_REFUSED, "CANNOT PLAY TOGETHER",
                    "the other game speaks protocol version " + std::to_string(end.otherVersion) +
                        ", this one version " + std::to_string(PROTOCOL_VERSION)};
        case END_DESYNC:
            return {EXIT_DESYNC, "OUT OF STEP",
                    "the two games went out of step after pass " + std::to_string(end.frame)};
    }
    return {EXIT_LOST, "", ""};
}

// Reports go where the machine keeps programs' state: XDG_STATE_HOME, or
// ~/.local/state, or else the working folder.
std::filesystem::path ReportFolder() {
    // An empty variable counts as unset, so the code falls through to the next choice.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "drumash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "drumash";
    return ".";
}

std::string Hex(uint64_t value) {
    char text[24];
    // Prints 16 lowercase hex digits, padded with zeros. The 24-byte buffer holds them and the
    // null.
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// The confirmed keys as a replay script, with the pass and both checksums
// in comments; drumash-replay plays it up to where the games parted.
std::string WriteDesyncReport(const ONLINE_PEER& peer, const ONLINE_END& end, ONLINE_SIDE side) {
    const std::filesystem::path folder = ReportFolder();
    std::error_code error;
    // The error_code overload does not throw. If the folder cannot be made, the write below fails
    // and an empty path is returned.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path =
        folder / ("desync-" + std::to_string(peer.Seed()) + "-" + std::to_string(end.frame) + ".txt");
    // The heading lines start with '#', and the recording follows them.
    const std::string text = "# drumash: the two games' states differed after pass " + std::to_string(end.frame) +
                             "\n# this game (" + (side == SIDE_HOST ? "host, player 1" : "joined, player 2") +
                             "): checksum " + Hex(end.ownSum) + "\n# the other game: checksum " + Hex(end.peerSum) +
                             "\n" + peer.Recording();
    // An empty string tells Finish that the report could not be written.
    return WriteTextFile(path.string(), text) ? path.string() : "";
}

// Holds references to the options, the clock and the watch, so all three must outlive the object.
// RunOnlineMatch keeps them alive by running a temporary within its own call.
class OnlineMatch {
public:
    OnlineMatch(const ONLINE_OPTIONS& options, const ONLINE_CLOCK& clock, const ONLINE_WATCH& watch)
        : options_(options), clock_(clock), watch_(watch) {}

    // The order is fixed: open the link, build the peer, wait for the greeting, play, reconcile
    // music, then finish. If the link fails, the function returns before any peer exists, so
    // Finish, which dereferences peer_, is never reached without one.
    int Run() {
        std::string error;
        link_ = options_.side == SIDE_HOST ? NetListen(options_.port, error)
                                           : NetConnect(options_.host, options_.port, error);
        if (!link_) {
            std::fprintf(stderr, "drumash: %s\n", error.c_str());
            return EXIT_NO_CONNECTION;
        }
        PEER_SETTINGS settings;
        settings.side = options_.side;
        settings.delay = options_.delay;
        settings.seed = options_.seed;
        // The fingerprint is taken here, so the peer can send it in its greeting and compare it
        // with the other game's.
        settings.print = TakeFingerprint();
        settings.connectLimitMs = options_.connectLimitMs;
        // peer_ is declared after link_, so it is destroyed before the link it was built on.
        peer_ = std::make_unique<ONLINE_PEER>(*link_, settings, clock_.nowMs());
        // The callback is set before the first Service call, so no confirmed pass can arrive
        // before it is in place.
        peer_->onConfirmed = watch_.confirmed;

        MuteGameSounds(false);
        if (Wait()) Play();
        // Runs however the match ended, including when play never started.
        ReconcileMusic(NO_MUSIC);
        return Finish();
    }

private:
    // Until the games have greeted each other; false when it ended first.
    bool Wait() {
        const STATUS_SCREEN screen = WaitingScreen();
        uint32_t tick = 0;
        // Starting one frame back makes the first loop draw at once.
        int64_t lastFrame = clock_.nowMs() - FRAME_MS;
        while (!peer_->Playing() && !peer_->Ended()) {
            const int64_t now = clock_.nowMs();
            // Service runs on every loop, about once per millisecond because of idle, not only on
            // drawn frames, so messages are handled between frames.
            peer_->Service(now);
            if (now - lastFrame >= FRAME_MS) {
                lastFrame = now;
                if (QuitAsked()) {
                    peer_->Quit(now);
                    break;
                }
                DrawStatusScreen(screen, tick++);
                KitFlip();
            }
            clock_.idle();
        }
        // False when the peer ended or the player quit before the greeting finished.
        return peer_->Playing();
    }

    STATUS_SCREEN WaitingScreen() const {
        const std::string port = "UDP port " + std::to_string(options_.port);
        if (options_.side == SIDE_JOIN)
            return {"CONNECTING TO 1P", RED_1P, {"Calling " + options_.host + ", " + port + "."}, "Escape to give up"};
        STATUS_SCREEN screen{"WAITING FOR 2P", BLUE_2P, {"Waiting on " + port + "."}, "Escape to give up"};
        std::string addresses;
        // Addresses are joined with ", ", so two addresses become "a, b"; with none, no line is
        // added.
        for (const std::string& address : NetLocalAddresses()) addresses += (addresses.empty() ? "" : ", ") + address;
        if (!addresses.empty()) screen.lines.push_back("This machine: " + addresses);
        return screen;
    }

    void Play() {
        int64_t lastPass = clock_.nowMs() - FRAME_MS;
        while (!peer_->Ended()) {
            const int64_t now = clock_.nowMs();
            peer_->Service(now);
            // Checked again after Service, so that an end brought by incoming messages stops the
            // loop before any keys are read or a pass is run.
            if (peer_->Ended()) break;
            if (now - lastPass >= FRAME_MS) {
                uint8_t down[KEY_CODES];
                // The keys are read once per pace. The same array feeds the pad for this pass.
                if (QuitAsked(down)) {
                    peer_->Quit(now);
                    break;
                }
                // Only PASS_NOW runs a pass. PASS_STALLED leaves lastPass alone, so the next loop,
                // about a millisecond later, asks again instead of waiting a whole FRAME_MS. Any
                // other answer skips the pass but restarts the pace.
                const ONLINE_PEER::TIMING timing = peer_->PassDue();
                if (timing == ONLINE_PEER::PASS_NOW) {
                    peer_->RunPass(PadFromKeys(down), now);
                    // Frame() - 1 is passed on as the number of the pass just run and drawn.
                    if (watch_.afterPresent) watch_.afterPresent(peer_->Session()->Frame() - 1);
                }
                if (timing != ONLINE_PEER::PASS_STALLED) lastPass = now;
            }
            clock_.idle();
        }
    }

    // Escape or a closed window; the keys read go to `down`.
    bool QuitAsked(uint8_t down[KEY_CODES]) {
        // A closed window returns before the keyboard is read, so `down` stays unfilled. Both
        // callers stop without using it in that case.
        if (KitProcessMessages() == WINDOW_CLOSED) return true;
        KitGetKeyboard(down);
        return down[KEY_ESCAPE] != 0;
    }
    bool QuitAsked() {
        uint8_t down[KEY_CODES];
        return QuitAsked(down);
    }

    int Finish() {
        const ONLINE_END& end = peer_->End();
        ENDING ending = Describe(end, options_);
        // The recording is written only when a session exists. A failed write is printed but does
        // not change the exit status.
        if (!options_.recordPath.empty() && peer_->Session() &&
            !WriteTextFile(options_.recordPath, peer_->Recording())) {
            std::fprintf(stderr, "drumash: -record %s: cannot write the file\n", options_.recordPath.c_str());
        }
        // For a desync, both checksums and the report's path, or a note that it could not be
        // written, are added to the message.
        if (end.kind == END_DESYNC) {
            const std::string report = WriteDesyncReport(*peer_, end, options_.side);
            ending.text += " (checksums " + Hex(end.ownSum) + " here, " + Hex(end.peerSum) + " there); " +
                           (report.empty() ? "the report could not be written" : "report: " + report);
        }
        if (ending.text.empty()) return ending.status;
        std::fprintf(stderr, "drumash: %s\n", ending.text.c_str());
        // With showEnd off, the message goes only to stderr.
        if (options_.showEnd) ShowEnd(ending);
        return ending.status;
    }

    // The reason stays on the screen until Escape, a closed window or a while.
    void ShowEnd(const ENDING& ending) {
        const STATUS_SCREEN screen{ending.heading, YELLOW, {ending.text}, "Escape to close"};
        const int64_t start = clock_.nowMs();
        uint32_t tick = 0;
        // Bounded by END_SCREEN_MS from the start; with 8000, the screen closes after 8 seconds
        // even if nothing is pressed.
        for (int64_t lastFrame = start - FRAME_MS; clock_.nowMs() - start < END_SCREEN_MS;) {
            if (clock_.nowMs() - lastFrame >= FRAME_MS) {
                lastFrame = clock_.nowMs();
                if (QuitAsked()) return;
                DrawStatusScreen(screen, tick++);
                KitFlip();
            }
            clock_.idle();
        }
    }

    const ONLINE_OPTIONS& options_;
    const ONLINE_CLOCK& clock_;
    const ONLINE_WATCH& watch_;
    std::unique_ptr<NetLink> link_;
    std::unique_ptr<ONLINE_PEER> peer_;
};

}  // namespace

// The two counters are shared pointers, so every copy of the returned clock advances the same
// total, which starts at 0 when KitClock is called. Each reading adds the difference masked to 31
// bits. For example, a reading that goes from 0x7FFFFFF0 to 0x10 adds (0x10 - 0x7FFFFFF0) &
// 0x7FFFFFFF = 0x20, which is 32 ms.
ONLINE_CLOCK KitClock() {
    auto last = std::make_shared<uint32_t>(static_cast<uint32_t>(KitNowMs()));
    auto total = std::make_shared<int64_t>(0);
    return ONLINE_CLOCK{[last, total] {
                            const uint32_t now = static_cast<uint32_t>(KitNowMs());
                            *total += (now - *last) & KIT_CLOCK_WRAP;
                            *last = now;
                            return *total;
                        },
                        [] { KitWaitMs(1); }};
}

int RunOnlineMatch(const ONLINE_OPTIONS& options, const ONLINE_CLOCK& clock, const ONLINE_WATCH& watch) {
    return OnlineMatch(options, clock, watch).Run();
}
