// The message box and the file listing, on the backend and the standard library.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/system.h"

// Called when the font file cannot be registered or removed. Where the
// backend cannot show it (headless, or no display) the text goes to stderr.
void KitMessageBox(const char* text, const char* caption) {
    if (ChosenBackend().ShowMessage(text, caption)) return;
    std::fprintf(stderr, "%s\n", text);
}

// '*' matches any run of bytes, '?' exactly one byte; letter case counts.
static bool WildcardMatch(const char* pattern, const char* name) {
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' || *pattern == *name) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

// Called by the music scan for "sound/bgm/*.mp3" and "sound/bgm/*.ogg".
std::vector<std::string> KitListFiles(const char* pattern) {
    std::string full = pattern ? pattern : "";
    size_t slash = full.rfind('/');
    std::string folder = slash == std::string::npos ? "." : full.substr(0, slash);
    std::string namePattern = slash == std::string::npos ? full : full.substr(slash + 1);
    if (folder.empty()) folder = "/";

    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (entry->is_regular_file(typeError) && WildcardMatch(namePattern.c_str(), name.c_str()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
