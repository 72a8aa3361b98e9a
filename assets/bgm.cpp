// The music list: whatever tracks the bgm folder holds, MP3 before Ogg Vorbis.
// Entry 0 is the menu music, the rest are battle music.
#include <string>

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

}  // namespace

// A track that fails to load still takes its entry, so it can be picked and
// gives a silent battle.
void ScanBgm() {
    BGM_LIST.fill(NO_HANDLE);
    KitSetSoundLoadMode(LOAD_STREAMED);
    bgmCount = 0;
    for (const char* pattern : BGM_PATTERNS) {
        for (const std::string& name : KitListFiles(pattern)) {
            if (bgmCount == BGM_MAX) break;
            const std::string path = BGM_FOLDER + name;
            BGM_LIST[bgmCount] = KitLoadSound(path.c_str(), PLAYBACK_BUFFERS, NEW_HANDLE);
            KitSetSoundVolume(BGM_VOLUME, BGM_LIST[bgmCount]);
            ++bgmCount;
        }
    }
}

void ReleaseBgm() {
    ReleaseHandleTable(BGM_LIST);
    bgmCount = 0;
}

// Called as the select opens.
void PlayMenuBgm() {
    if (bgmCount >= 1) KitPlaySound(BGM_LIST[MENU_TRACK], PLAY_LOOP, FROM_TOP);
}

// Called as a battle starts: any track but the menu music.
void PlayRandomBgm(RANDOM& random) {
    if (bgmCount < 2) return;
    KitPlaySound(BGM_LIST[RandRange(random, MENU_TRACK + 1, bgmCount - 1)], PLAY_LOOP, FROM_TOP);
}

void StopAllBgm() {
    for (int32_t i = 0; i < bgmCount; ++i) {
        KitStopSound(BGM_LIST[i]);
    }
}
