/*
 * Turns a script's text into a ReplayScript and plays it back as keyboard snapshots.
 * ParseReplayScript reads line by line, strips comments through Tokens and checks each seed, frame
 * or end line as it comes, so the first error stops parsing with its line number. ScriptKeys then
 * walks the changes with a forward-only index, so its calls must come in pass order from pass 0.
 */
#include "tools/replay/script.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "app/key_names.h"

namespace {

// The token is a copy uppercased in place, so esc, Esc and ESC all match the same KEY_NAMES entry.
std::optional<int> KeyCode(std::string token) {
    for (char& c : token) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const KEY_NAME& key : KEY_NAMES)
        if (token == key.name) return key.code;
    return std::nullopt;
}

// A word of the script as a message shows it: bytes that are not printable
// ASCII (a NUL would end the message early) as \xHH.
std::string Shown(const std::string& token) {
    std::string shown;
    for (unsigned char c : token) {
        if (c > ' ' && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown;
}

std::vector<std::string> Tokens(const std::string& line) {
    // Everything from the first '#' is dropped, so 10 W # walk gives the tokens 10 and W; a '\r'
    // left by CRLF endings is whitespace to >> and vanishes.
    std::string code = line.substr(0, line.find('#'));
    std::istringstream words(code);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    return tokens;
}

}  // namespace

bool ParseCount(const std::string& token, uint64_t max, uint64_t& value) {
    // Ten digits at most keep the sum far below uint64 overflow while still reaching UINT32_MAX;
    // leading zeros count toward the ten, and signs, spaces and the empty token are refused.
    if (token.empty() || token.size() > 10) return false;
    value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value <= max;
}

bool ParseReplayScript(const std::string& text, ReplayScript& script, ScriptError& error) {
    script = ReplayScript{};
    std::istringstream lines(text);
    int lineNo = 0;
    bool ended = false;
    auto fail = [&](std::string what) {
        error = ScriptError{lineNo, std::move(what)};
        return false;
    };
    // -1 when no frame line came yet, so a first frame of 0 passes the strictly-increasing check,
    // and so does end 0 in a script with no frame lines.
    auto lastFrame = [&]() { return script.changes.empty() ? -1 : script.changes.back().frame; };

    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        std::vector<std::string> tokens = Tokens(line);
        if (tokens.empty()) continue;
        if (ended) return fail("nothing may follow the 'end' line");

        const std::string& head = tokens[0];
        uint64_t number = 0;
        if (head == "seed") {
            if (tokens.size() != 2) return fail("'seed' takes one number");
            if (script.seed) return fail("a second 'seed' line");
            if (!script.changes.empty()) return fail("'seed' must come before the first frame line");
            if (!ParseCount(tokens[1], UINT32_MAX, number))
                return fail("seed '" + Shown(tokens[1]) + "' is not a number from 0 to 4294967295");
            script.seed = static_cast<uint32_t>(number);
        } else if (head == "end") {
            if (tokens.size() != 2) return fail("'end' takes one frame number");
            if (!ParseCount(tokens[1], INT32_MAX, number))
                return fail("end frame '" + Shown(tokens[1]) + "' is not a frame number");
            // With frame lines at 0 and 50, end 50 is refused and end 51 is accepted.
            if (static_cast<int64_t>(number) <= lastFrame())
                return fail("end frame " + Shown(tokens[1]) + " does not come after the last frame line");
            script.end = static_cast<int32_t>(number);
            ended = true;
        } else {
            if (!ParseCount(head, INT32_MAX, number))
                return fail("'" + Shown(head) + "' is neither a frame number nor seed/end");
            if (static_cast<int64_t>(number) <= lastFrame())
                return fail("frame " + Shown(head) + " does not come after frame " + std::to_string(lastFrame()));
            if (tokens.size() < 2) return fail("frame " + Shown(head) + " names no keys (use '-' for none)");
            KeyChange change{static_cast<int32_t>(number), {}};
            // '-' means no keys only as the sole word after the frame number.
            bool none = tokens.size() == 2 && tokens[1] == "-";
            for (size_t i = 1; i < tokens.size() && !none; ++i) {
                std::optional<int> code = KeyCode(tokens[i]);
                if (!code) return fail("unknown key '" + Shown(tokens[i]) + "'");
                change.keys.push_back(*code);
            }
            script.changes.push_back(std::move(change));
        }
    }
    if (!ended) {
        lineNo += 1;
        return fail("missing 'end' line");
    }
    return true;
}

uint32_t ReplaySeed(const ReplayScript& script, std::optional<uint32_t> seed) {
    return seed ? *seed : script.seed.value_or(DEFAULT_REPLAY_SEED);
}

// pass_ is advanced first so the first call fills pass 0, and every change due by this pass
// replaces keysDown_ whole: with changes 0 W and 5 -, passes 0 to 4 hold W and pass 5 on hold
// nothing. With end 3, Escape is added from pass 3 on.
void ScriptKeys::NextPass(uint8_t keys[256]) {
    ++pass_;
    while (nextChange_ < script_.changes.size() && script_.changes[nextChange_].frame <= pass_)
        keysDown_ = script_.changes[nextChange_++].keys;
    for (int key : keysDown_) keys[key] = 1;
    if (pass_ >= script_.end) keys[KEY_ESCAPE] = 1;
}
