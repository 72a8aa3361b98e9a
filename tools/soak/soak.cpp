/*
 * Drives the real game headless under two random players and checks the battle rules after every
 * pass that began in a battle, stopping at the first break. SoakMain parses the options,
 * optionally enters the data folder, then hands RunGame three hooks that share the pass counter,
 * the `pressed` buffer and the frame start: beforePass clears the keys, notes the scene and the
 * fighters' cells and lets the players press; the key source counts the pass and copies those
 * keys, or sends Escape; afterPass drops the recorded sound calls, prints progress, tallies
 * coverage and checks the rules.
 */
#include "tools/soak/soak.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/game_state.h"
#include "app/shell.h"
#include "platform/headless.h"
#include "tools/soak/invariants.h"
#include "tools/soak/random_player.h"

namespace {

constexpr uint64_t DEFAULT_FRAMES = 100000;
constexpr uint32_t DEFAULT_SEED = 1;
constexpr uint64_t PROGRESS_EVERY = 100000;  // frames between progress lines of a long run

struct SoakOptions {
    uint64_t frames = DEFAULT_FRAMES;
    uint32_t seed = DEFAULT_SEED;
    std::string dataDir;
};

// Takes only plain decimal digits, with no sign or spaces; capping the text at 19 digits keeps
// value * 10 + digit below 10^19, inside uint64_t, so the max check sees the true value, e.g.
// "4294967296" against UINT32_MAX gives nullopt.
std::optional<uint64_t> Number(const std::string& text, uint64_t max) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

// Returns the first problem as a message, or nullopt when all arguments are good; each flag takes
// the next argument as its value, and a repeated flag overwrites the earlier one.
std::optional<std::string> ParseArguments(int argc, const char* const* argv, SoakOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--frames" && arg != "--seed" && arg != "--data") return arg + ": unknown argument";
        if (i + 1 >= argc) return arg + ": missing value";
        const std::string value = argv[++i];
        if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--frames") {
            std::optional<uint64_t> n = Number(value, UINT64_MAX / 10);
            if (!n) return "--frames " + value + ": not a frame count";
            options.frames = *n;
        } else {
            std::optional<uint64_t> n = Number(value, UINT32_MAX);
            if (!n) return "--seed " + value + ": not a number from 0 to 4294967295";
            // Number already capped it at UINT32_MAX, so the narrowing keeps every accepted value.
            options.seed = uint32_t(*n);
        }
    }
    return std::nullopt;
}

// What the random players got to see, for the summary.
struct Coverage {
    uint64_t battles = 0;
    uint64_t rounds = 0;
    std::map<int32_t, uint64_t> phasesEntered;
    std::map<std::string, uint64_t> characters;
    std::map<int32_t, uint64_t> stages;
    std::map<std::string, uint64_t> results;
    // These start values are outside the ranges the battle rules allow, so the first frame of each
    // battle always counts as a new round and a newly entered phase.
    int32_t lastPhase = -1;
    int32_t lastRound = 0;

    void BattleFrame(const BATTLE_RECORD& battle, bool firstOfBattle) {
        if (firstOfBattle) {
            ++battles;
            ++characters[battle.player1.Name()];
            ++characters[battle.player2.Name()];
            ++stages[battle.stage.index];
            lastPhase = -1;
            lastRound = 0;
        }
        if (battle.round != lastRound) ++rounds;
        if (battle.phase != lastPhase) {
            ++phasesEntered[battle.phase];
            // Counted once per match, on entering the match-end phase: equal wins is a draw,
            // otherwise the side with more wins.
            if (battle.phase == PHASE_MATCH_END)
                ++results[battle.wins1 == battle.wins2 ? "draw" : battle.wins1 > battle.wins2 ? "red" : "blue"];
        }
        lastPhase = battle.phase;
        lastRound = battle.round;
    }

    void Print(std::FILE* out) const {
        std::fprintf(out, "battles %" PRIu64 ", rounds %" PRIu64 "\nphases entered:", battles, rounds);
        static const char* const PHASE_NAMES[] = {"intro", "fight", "KO", "double KO", "time up", "match end"};
        // The maps print in key order: phases by number, names and results alphabetically.
        for (auto [phase, count] : phasesEntered) std::fprintf(out, " %s %" PRIu64, PHASE_NAMES[phase], count);
        std::fprintf(out, "\nmatch results:");
        for (const auto& [result, count] : results) std::fprintf(out, " %s %" PRIu64, result.c_str(), count);
        std::fprintf(out, "\ncharacters:");
        for (const auto& [name, count] : characters) std::fprintf(out, " %s %" PRIu64, name.c_str(), count);
        std::fprintf(out, "\nstages:");
        for (auto [index, count] : stages) std::fprintf(out, " %d:%" PRIu64, index, count);
        std::fprintf(out, "\n");
    }
};

}  // namespace

int SoakMain(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    SoakOptions options;
    if (std::optional<std::string> problem = ParseArguments(argc, argv, options)) {
        std::fprintf(err, "%s\n", problem->c_str());
        return 2;
    }
    if (!options.dataDir.empty()) {
        std::error_code error;
        // The game reads its data relative to the working folder.
        std::filesystem::current_path(options.dataDir, error);
        if (error) {
            std::fprintf(err, "--data %s: %s\n", options.dataDir.c_str(), error.message().c_str());
            return 2;
        }
    }

    RandomPlayer players(options.seed);
    Coverage coverage;
    uint64_t pass = 0;  // counted at each keyboard snapshot, the first step of a pass
    int32_t sceneOfPass = SCENE_TITLE;
    int32_t sceneOfLastPass = SCENE_TITLE;
    FrameStart start;
    bool broken = false;

    // The players press by what the game showed after the previous pass.
    RUN_WATCH watch;
    uint8_t pressed[256] = {};
    watch.beforePass = [&](const GAME_STATE& game) {
        std::fill(std::begin(pressed), std::end(pressed), 0);
        sceneOfLastPass = sceneOfPass;
        sceneOfPass = game.scene;
        // The cells before UpdateBattle moves them; afterPass compares the settled cells against
        // these.
        if (game.scene == SCENE_BATTLE) start = FrameStart{game.battle.player1.pos, game.battle.player2.pos};
        players.Press(game, pressed);
    };
    KitSetKeySource([&](uint8_t keys[256]) {
        ++pass;
        // Past the frame count, or after a broken rule, every snapshot sends only Escape so the
        // game ends itself; e.g. with --frames 3, passes 1 to 3 get the players' keys and pass 4
        // gets Escape.
        if (pass > options.frames || broken) {
            keys[KEY_ESCAPE] = 1;
            return;
        }
        std::copy(std::begin(pressed), std::end(pressed), keys);
    });
    const auto began = std::chrono::steady_clock::now();
    auto secondsSoFar = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    watch.afterPass = [&](const GAME_STATE& game) {
        // The headless kit records every sound call for the tools that read
        // them; the soak reads none, so each pass's record goes at once and
        // memory stays flat however long the run.
        KitTakeRecordedCalls();
        if (pass % PROGRESS_EVERY == 0) {
            std::fprintf(out, "frame %" PRIu64 " ok, %.0f s\n", pass, secondsSoFar());
            std::fflush(out);
        }
        // Goes by the scene the pass began in: a pass that enters the battle from the select has
        // no frame start to check against.
        if (sceneOfPass != SCENE_BATTLE) return;
        const BATTLE_RECORD& battle = game.battle;
        coverage.BattleFrame(battle, sceneOfLastPass != SCENE_BATTLE);
        std::vector<std::string> broke = BattleViolations(battle, start);
        if (broke.empty()) return;
        // Frames are reported from 0, so pass 1 is frame 0.
        std::fprintf(out, "frame %" PRIu64 " (seed %u): ", pass - 1, options.seed);
        for (size_t i = 0; i < broke.size(); ++i) std::fprintf(out, "%s%s", i ? "; " : "", broke[i].c_str());
        std::fprintf(out, "\n  %s\n", DescribeBattle(battle, start).c_str());
        std::fflush(out);
        // The next snapshot then sends Escape, so only this first break is reported.
        broken = true;
    };

    KitUseHeadless();
    const char* gameArgs[] = {"drumash"};
    // The one seed feeds both the random players and the game.
    const int status = RunGame(1, gameArgs, options.seed, watch);
    const double seconds = secondsSoFar();

    if (status != 0) {
        std::fprintf(err, "the headless kit could not start\n");
        return 1;
    }
    // The last pass only carried Escape, so it is not counted as a frame.
    const uint64_t frames = pass - 1;
    std::fprintf(out, "frames %" PRIu64 " (seed %u) in %.1f s, %.0f frames/s\n", frames, options.seed, seconds,
                 seconds > 0 ? double(frames) / seconds : 0.0);
    coverage.Print(out);
    return broken ? 1 : 0;
}
