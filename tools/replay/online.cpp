#include "tools/replay/online.h"

#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "app/shell.h"
#include "online/match.h"
#include "platform/headless.h"
#include "tools/replay/trace.h"

namespace {

// A headless peer has nobody to press Escape: it gives up waiting after this.
constexpr int64_t WAIT_LIMIT_MS = 30000;

ONLINE_CLOCK RealClock() {
    const auto start = std::chrono::steady_clock::now();
    return ONLINE_CLOCK{[start] {
                            return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                            std::chrono::steady_clock::now() - start)
                                                            .count());
                        },
                        [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }};
}

}  // namespace

int ReplayOnline(const ONLINE_REPLAY& online, const ReplayScript& script, std::FILE* out, std::FILE* err) {
    ONLINE_OPTIONS options;
    options.side = online.side;
    options.host = online.host;
    options.port = online.port;
    if (online.delay >= 0) options.delay = online.delay;
    options.seed = ReplaySeed(script, online.seed);
    options.recordPath = online.recordPath;
    options.connectLimitMs = WAIT_LIMIT_MS;
    options.showEnd = false;

    // The script's pass numbers count this side's passes: the keys read for
    // a pass are those of the last change at or before it.
    uint32_t passesRun = 0;
    size_t nextChange = 0;
    std::vector<int> keysDown;
    KitSetKeySource([&](uint8_t keys[256]) {
        const int64_t pass = passesRun;
        while (nextChange < script.changes.size() && script.changes[nextChange].frame <= pass)
            keysDown = script.changes[nextChange++].keys;
        for (int key : keysDown) keys[key] = 1;
        if (pass >= script.end) keys[KEY_ESCAPE] = 1;
    });
    // A pass may be confirmed while it runs, when the peer's pads are
    // already there: its calls are then taken at once.
    std::map<uint32_t, std::vector<KitCall>> audio;
    uint32_t confirmedPasses = 0;
    ONLINE_WATCH watch;
    watch.afterPresent = [&](uint32_t frame) {
        passesRun = frame + 1;
        std::vector<KitCall> calls = KitTakeRecordedCalls();
        if (frame >= confirmedPasses) audio[frame] = std::move(calls);
    };
    watch.confirmed = [&](uint32_t frame, const GAME_STATE& after) {
        std::vector<KitCall> calls;
        if (auto heard = audio.find(frame); heard != audio.end()) {
            calls = std::move(heard->second);
            audio.erase(heard);
        } else if (frame == passesRun) {
            calls = KitTakeRecordedCalls();
        }
        confirmedPasses = frame + 1;
        const std::string line = TraceLine(static_cast<int>(frame), after, calls);
        std::fwrite(line.data(), 1, line.size(), out);
    };

    KitUseHeadless();
    if (!StartGame(0)) {
        std::fprintf(err, "the headless kit could not start\n");
        return 1;
    }
    const int status = RunOnlineMatch(options, RealClock(), watch);
    EndGame();
    std::fflush(out);
    return status;
}
