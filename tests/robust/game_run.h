#pragma once
// The whole game run headless in a copy of the data folder that a test may
// damage first, driven through title, select and a short fight to Escape.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

// A copy of data/ in a temporary folder, removed with the object. The
// working folder is not changed.
class DataCopy {
public:
    DataCopy();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

private:
    TempFolder root_;
    std::filesystem::path path_;
};

// Every asset handle the game held while it ran, read on its first frame.
struct AssetHandles {
    std::vector<int32_t> images;       // IMAGE_BANK
    std::vector<int32_t> backgrounds;  // BG_IMAGES
    std::vector<int32_t> sounds;       // SOUND_BANK
    std::vector<int32_t> tracks;       // BGM_LIST
    int32_t bgmCount = 0;
    std::array<int32_t, 4> fonts{};  // font16, font20, font40, font80
};

struct GameRun {
    int status = 0;
    std::string errors;       // everything the run wrote on stderr
    AssetHandles held;        // on the first frame
    AssetHandles afterwards;  // after RunGame returned
    int titleFrames = 0;
    int selectFrames = 0;
    int battleFrames = 0;
    int32_t furthestPhase = -1;  // of the battle
    int textPixels = 0;          // most non-white pixels seen in the title's white field
};

// The scene in which the scripted players press Escape.
enum class EndIn { Title, Select, Battle };

// Runs RunGame headless with `data` as the working folder: W on the title,
// both players decide at once on the select and player 1 takes the random
// stage, then both fight for a few hundred frames; Escape goes down in the
// scene `end` names (in the battle after `battleFrames` frames).
GameRun RunScriptedGame(const std::filesystem::path& data, EndIn end = EndIn::Battle, int battleFrames = 420);
