/*
 * Reads the command line into GAME_OPTIONS from left to right and stops at the first bad argument,
 * returning a message that names it. Both -host and -join set the online flag, so a second use of
 * either is refused. -host takes the next argument as its port only when that argument is all
 * digits, so "-host -record x" keeps the default port. Unknown arguments are skipped. -delay is
 * judged only after the walk, and the record path is copied into the match options last.
 */
#include "app/game_options.h"

#include <cstring>

#include "online/rollback.h"

namespace {

constexpr uint32_t PORT_MAX = 65535;

bool Digits(const std::string& text) {
    // The five-character cap keeps std::stoul from overflowing or throwing. "99999" passes here,
    // and Port's range check refuses it.
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
}

// A port from 1 to 65535, or nothing.
std::optional<uint16_t> Port(const std::string& text) {
    if (!Digits(text)) return std::nullopt;
    const unsigned long value = std::stoul(text);
    // "0" and "70000" both end here as no port.
    if (value < 1 || value > PORT_MAX) return std::nullopt;
    return static_cast<uint16_t>(value);
}

}  // namespace

std::optional<std::string> ParseGameOptions(int argc, const char* const* argv, GAME_OPTIONS& options) {
    bool delayGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasNext = i + 1 < argc;
        if (arg == "-host") {
            if (options.online) return std::string("-host: only one of -host and -join");
            options.online = true;
            options.match.side = SIDE_HOST;
            // A digit-only next argument is always taken as the port, so "-host 70000" is an error
            // rather than a stray argument.
            if (hasNext && Digits(argv[i + 1])) {
                std::optional<uint16_t> port = Port(argv[++i]);
                if (!port) return "-host " + std::string(argv[i]) + ": not a port from 1 to 65535";
                options.match.port = *port;
            }
        } else if (arg == "-join") {
            if (options.online) return std::string("-join: only one of -host and -join");
            if (!hasNext) return std::string("-join: missing HOST[:PORT]");
            std::string where = argv[++i];
            options.online = true;
            options.match.side = SIDE_JOIN;
            options.match.connectLimitMs = JOIN_WAIT_MS;
            // rfind splits at the last colon, so "a:1:2" gives host "a:1" and port 2. "a:" fails
            // in Port because the empty text is not digits.
            const size_t colon = where.rfind(':');
            if (colon != std::string::npos) {
                std::optional<uint16_t> port = Port(where.substr(colon + 1));
                if (!port) return "-join " + where + ": not a port from 1 to 65535 after the ':'";
                options.match.port = *port;
                where.resize(colon);
            }
            // ":7000" reaches here with an empty host.
            if (where.empty()) return std::string("-join: missing HOST");
            options.match.host = where;
        } else if (arg == "-delay") {
            // Digits runs before std::stoul, and short-circuiting keeps stoul from seeing text it
            // would throw on.
            if (!hasNext || !Digits(argv[i + 1]) || std::stoul(argv[i + 1]) > MAX_INPUT_DELAY)
                return "-delay: needs a number of passes from 0 to " + std::to_string(MAX_INPUT_DELAY);
            options.match.delay = static_cast<int>(std::stoul(argv[++i]));
            delayGiven = true;
        } else if (arg == "-record") {
            if (!hasNext) return std::string("-record: missing FILE");
            options.recordPath = argv[++i];
        }
    }
    // This runs after the loop so that "-delay 2 -host" is accepted.
    if (delayGiven && !options.online) return std::string("-delay: only with -host or -join");
    options.match.recordPath = options.recordPath;
    return std::nullopt;
}
