#pragma once
// Sound effects and voices by fixed slot, the music list, and their operations.
#include <array>
#include <cstdint>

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
void ScanBgm();
void ReleaseBgm();
struct RANDOM;

// Loops the menu music (track 0), if there is any music.
void PlayMenuBgm();
// Loops a battle track picked at random; the menu music never plays in a battle.
void PlayRandomBgm(RANDOM& random);
void StopAllBgm();

// Plays a sound bank slot once from its beginning, as every effect and voice is played.
void PlaySoundEffect(int slot);
