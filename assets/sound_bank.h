#pragma once
// Sound effects and voices by fixed slot, the music list, and their operations.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SOUND_SLOTS = 50;  // slots 0..28 are loaded
constexpr int SOUND_FILE_COUNT = 29;
constexpr int BGM_MAX = 50;

enum : int {
    SE_FINAL_ROUND = 0,  // SE_FINAL_ROUND + n is the call of round n (1..8)
    SE_BLUE_WIN = 9,
    SE_DOUBLE_KO = 10,
    SE_FIGHT = 11,
    SE_KO = 12,
    SE_PERFECT = 13,
    SE_RED_WIN = 14,
    SE_TIME_UP = 15,
    SE_JAKU_PUNCH = 16,
    SE_JAKU_KICK = 17,
    SE_KYOU_PUNCH = 18,
    SE_KYOU_KICK = 19,
    SE_BINTA = 20,
    SE_SHOT = 21,
    SE_SP_DAGEKI = 22,
    SE_HADOU = 23,
    SE_EXPLOSION = 24,
    SE_FIRE = 25,
    SE_STEP = 26,
    SE_CURSOR = 27,
    SE_DECIDE = 28,
};

extern std::array<int32_t, SOUND_SLOTS> SOUND_BANK;
extern std::array<int32_t, BGM_MAX> BGM_LIST;
extern int32_t bgmCount;

extern const char* const SOUND_FILES[SOUND_FILE_COUNT];

void LoadSoundBank();
void ReleaseSoundBank();
// The music files, in the order the music list takes them: MP3 before Ogg
// Vorbis, each by name, at most BGM_MAX.
std::vector<std::string> BgmFiles();
void ScanBgm();
void ReleaseBgm();
struct RANDOM;

// The music list entry a game has looping, or none: part of the game's state,
// so that a game played again from an earlier pass knows what should be heard.
constexpr int32_t NO_MUSIC = -1;

// Loops the menu music (track 0), if there is any music. Returns the entry
// now looping, NO_MUSIC without music.
int32_t PlayMenuBgm();
// Loops a battle track picked at random; the menu music never plays in a
// battle. Returns the entry picked, NO_MUSIC with fewer than two tracks.
int32_t PlayRandomBgm(RANDOM& random);
void StopAllBgm();

// Plays a sound bank slot once from its beginning, as every effect and voice is played.
void PlaySoundEffect(int slot);

// Online play runs passes again after a late key; those passes must not be
// heard a second time. While muted, effects, voices and music changes make
// no kit call (the random pick of a track still happens).
void MuteGameSounds(bool muted);
bool GameSoundsMuted();
// After muted passes: makes the music heard the entry a game has looping,
// starting it from its top, or stopping all music for NO_MUSIC. Nothing
// happens when it is already the one heard.
void ReconcileMusic(int32_t music);
