// The music list: whatever tracks the bgm folder holds, MP3 before Ogg Vorbis.
// Entry 0 is the menu music, the rest are battle music.
#include <string>
#include <vector>

#include "app/random.h"
#include "assets/handle_table.h"
#include "assets/sound_bank.h"
#include "assets/sound_modes.h"
#include "platform/kit.h"
#include "platform/system.h"

std::array<int32_t, BGM_MAX> BGM_LIST = EmptyHandleTable<BGM_MAX>();
int32_t bgmCount = 0;

namespace {

constexpr const char* BGM_FOLDER = "sound/bgm/";
constexpr const char* BGM_PATTERNS[] = {"sound/bgm/*.mp3", "sound/bgm/*.ogg"};
constexpr int BGM_VOLUME = 12;
constexpr int MENU_TRACK = 0;

// The entry the speakers loop now, whatever the game's state says.
int32_t heardMusic = NO_MUSIC;

void StartTrack(int32_t entry) {
    KitPlaySound(BGM_LIST[entry], PLAY_LOOP, FROM_TOP);
    heardMusic = entry;
}

void StopTracks() {
    for (int32_t i = 0; i < bgmCount; ++i) {
        KitStopSound(BGM_LIST[i]);
    }
    heardMusic = NO_MUSIC;
}

}  // namespace

std::vector<std::string> BgmFiles() {
    std::vector<std::string> paths;
    for (const char* pattern : BGM_PATTERNS) {
        for (const std::string& name : KitListFiles(pattern)) {
            if (paths.size() == BGM_MAX) return paths;
            paths.push_back(BGM_FOLDER + name);
        }
    }
    return paths;
}

// A track that fails to load still takes its entry, so it can be picked and
// gives a silent battle.
void ScanBgm() {
    BGM_LIST.fill(NO_HANDLE);
    KitSetSoundLoadMode(LOAD_STREAMED);
    bgmCount = 0;
    heardMusic = NO_MUSIC;
    for (const std::string& path : BgmFiles()) {
        BGM_LIST[bgmCount] = KitLoadSound(path.c_str(), PLAYBACK_BUFFERS, NEW_HANDLE);
        KitSetSoundVolume(BGM_VOLUME, BGM_LIST[bgmCount]);
        ++bgmCount;
    }
}

void ReleaseBgm() {
    ReleaseHandleTable(BGM_LIST);
    bgmCount = 0;
    heardMusic = NO_MUSIC;
}

// Called as the select opens.
int32_t PlayMenuBgm() {
    if (bgmCount < 1) return NO_MUSIC;
    if (!GameSoundsMuted()) StartTrack(MENU_TRACK);
    return MENU_TRACK;
}

// Called as a battle starts: any track but the menu music.
int32_t PlayRandomBgm(RANDOM& random) {
    if (bgmCount < 2) return NO_MUSIC;
    const int32_t entry = RandRange(random, MENU_TRACK + 1, bgmCount - 1);
    if (!GameSoundsMuted()) StartTrack(entry);
    return entry;
}

void StopAllBgm() {
    if (!GameSoundsMuted()) StopTracks();
}

void ReconcileMusic(int32_t music) {
    if (music == heardMusic) return;
    StopTracks();
    if (music != NO_MUSIC) StartTrack(music);
}
