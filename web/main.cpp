// The browser build's entry points, called by the page (web/page/game.js).
// There is no main loop here: the page runs one pass per timer tick, paced
// by the browser's clock, through WebPlayPass; a replay runs passes in
// batches through WebReplayRun, on the headless backend's virtual clock.
//
// Play:   WebPlayStart, then WebPlayPass until it returns 0 (Escape).
// Replay: WebReplayStart, then WebReplayRun until it returns 0; WebTrace
//         then holds the same lines drumash-replay prints for the script.
// Every call that fails leaves its message in WebMessage.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/key_record.h"
#include "app/keyboard.h"
#include "app/pass.h"
#include "app/random.h"
#include "app/shell.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/web.h"
#include "tools/replay/script.h"
#include "tools/replay/trace.h"

namespace {

constexpr int WINDOWED = 0;  // a page has no screen mode to change
constexpr const char* DATA_FOLDER = "/data";

enum StartResult { STARTED = 0, KIT_FAILED = 1, BAD_INPUT = 2 };

struct Session {
    GAME_STATE game;
    bool running = false;
    int32_t pass = -1;  // the pass last run, counted at its keyboard snapshot
    // Play with recording: the keys as a script and a trace line per pass.
    std::optional<KEY_RECORDING> recording;
    // Replay: the script and its keys.
    ReplayScript script;
    std::optional<ScriptKeys> scriptKeys;
    std::string trace;
    std::string recordedScript;
    std::string message;
};

// A new one per start: a replay's key source refers to its script.
std::unique_ptr<Session> session = std::make_unique<Session>();

// The page's file system holds the data folder; the game reads it relative to its working folder.
bool EnterDataFolder() {
    std::error_code error;
    std::filesystem::current_path(DATA_FOLDER, error);
    if (error) session->message = std::string(DATA_FOLDER) + ": " + error.message();
    return !error;
}

std::optional<uint32_t> ParseSeed(const char* text) {
    uint64_t seed = 0;
    if (!ParseCount(text ? text : "", UINT32_MAX, seed)) {
        session->message = "seed '" + std::string(text ? text : "") + "' is not a number from 0 to 4294967295";
        return std::nullopt;
    }
    return uint32_t(seed);
}

int StartSession(uint32_t seed) {
    if (!EnterDataFolder()) return BAD_INPUT;
    if (!StartGame(WINDOWED)) {
        session->message = "the kit could not start";
        return KIT_FAILED;
    }
    session->game = NewGameState(seed);
    session->running = true;
    return STARTED;
}

// One pass; false once Escape ended the game, which is then shut down.
bool RunOnePass(const uint8_t down[KEY_CODES]) {
    if (RunPass(session->game, down, PASS_DRAWN) == PASS_QUIT) {
        EndGame();
        session->running = false;
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

// The pass rule's period, for the page's pacing.
int WebFrameMs() { return FRAME_MS; }

// Starts the game on the page's backend. `seed` empty: seeded from the
// clock. `recording` 1: every pass adds a trace line and the keys are kept
// as a replay script (WebTrace, WebRecordedScript). Returns 0, 1 when the kit
// fails, 2 for a bad seed.
int WebPlayStart(const char* seed, int recording) {
    session = std::make_unique<Session>();
    std::optional<uint32_t> chosen = ClockSeed();
    if (seed && *seed) chosen = ParseSeed(seed);
    if (!chosen) return BAD_INPUT;
    if (recording) session->recording.emplace(*chosen);
    WebRecordEverySoundCall(recording != 0);
    return StartSession(*chosen);
}

// One pass on the keys down now. Returns 1 while the game goes on, 0 once it
// has ended (Escape) and released everything.
int WebPlayPass() {
    if (!session->running) return 0;
    uint8_t down[KEY_CODES];
    KitGetKeyboard(down);
    ++session->pass;
    if (!RunOnePass(down)) {
        if (session->recording) session->recordedScript = session->recording->Script();
        return 0;
    }
    if (session->recording) {
        session->recording->AddPass(down);
        session->trace += TraceLine(session->pass, session->game, KitTakeRecordedCalls());
    }
    return 1;
}

// Parses a script in drumash-replay's format and starts the game on the
// headless backend. `seed` empty: the script's seed or the default. Returns
// 0, 1 when the kit fails, 2 for a bad script ("line N: ...") or seed.
int WebReplayStart(const char* text, const char* seed) {
    session = std::make_unique<Session>();
    ScriptError error;
    if (!ParseReplayScript(text ? text : "", session->script, error)) {
        session->message = "line " + std::to_string(error.line) + ": " + error.what;
        return BAD_INPUT;
    }
    std::optional<uint32_t> override;
    if (seed && *seed && !(override = ParseSeed(seed))) return BAD_INPUT;
    session->scriptKeys.emplace(session->script);
    KitUseHeadless();
    KitSetKeySource([](uint8_t keys[256]) { session->scriptKeys->NextPass(keys); });
    return StartSession(ReplaySeed(session->script, override));
}

// Runs up to `passes` passes of the replay. Returns 1 while passes remain,
// 0 once the script has ended and everything is released.
int WebReplayRun(int passes) {
    for (int i = 0; i < passes && session->running; ++i) {
        uint8_t down[KEY_CODES];
        KitGetKeyboard(down);
        if (!RunOnePass(down)) break;
        session->trace += TraceLine(session->scriptKeys->Pass(), session->game, KitTakeRecordedCalls());
    }
    return session->running ? 1 : 0;
}

const char* WebTrace() { return session->trace.c_str(); }
const char* WebRecordedScript() { return session->recordedScript.c_str(); }
const char* WebMessage() { return session->message.c_str(); }
}
