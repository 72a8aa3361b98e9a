// Sound effects and voices, decoded into memory at start-up into fixed slots.
#include "assets/sound_bank.h"

#include "assets/handle_table.h"
#include "assets/sound_modes.h"
#include "platform/kit.h"

std::array<int32_t, SOUND_SLOTS> SOUND_BANK = EmptyHandleTable<SOUND_SLOTS>();

const char* const SOUND_FILES[SOUND_FILE_COUNT] = {
    "sound/se/voice/finalround.wav",  // 0
    "sound/se/voice/round1.wav",      // 1
    "sound/se/voice/round2.wav",      // 2
    "sound/se/voice/round3.wav",      // 3
    "sound/se/voice/round4.wav",      // 4
    "sound/se/voice/round5.wav",      // 5
    "sound/se/voice/round6.wav",      // 6
    "sound/se/voice/round7.wav",      // 7
    "sound/se/voice/round8.wav",      // 8
    "sound/se/voice/bluewin.wav",     // 9
    "sound/se/voice/doubleKO.wav",    // 10
    "sound/se/voice/fight.wav",       // 11
    "sound/se/voice/KO.wav",          // 12
    "sound/se/voice/perfect.wav",     // 13
    "sound/se/voice/redwin.wav",      // 14
    "sound/se/voice/timeup.wav",      // 15
    "sound/se/attack/jakuPunch.wav",  // 16
    "sound/se/attack/jakuKick.wav",   // 17
    "sound/se/attack/kyouPunch.wav",  // 18
    "sound/se/attack/kyouKick.wav",   // 19
    "sound/se/attack/binta.wav",      // 20
    "sound/se/attack/shot.wav",       // 21
    "sound/se/attack/spDageki.wav",   // 22
    "sound/se/attack/hadou.wav",      // 23
    "sound/se/attack/explosion.wav",  // 24
    "sound/se/attack/fire.wav",       // 25
    "sound/se/attack/step.wav",       // 26
    "sound/se/select/cursor.wav",     // 27
    "sound/se/select/decide.wav",     // 28
};

namespace {

// The voices keep full volume; hits are turned down, steps and menu sounds more.
struct VolumeRow {
    int firstSlot;
    int lastSlot;
    int volume;
};
// Each row covers its first through last slot, both included.
constexpr VolumeRow TURNED_DOWN[] = {
    {SE_JAKU_PUNCH, SE_FIRE, 64},
    {SE_STEP, SE_DECIDE, 12},
};

}  // namespace

void LoadSoundBank() {
    // ScanBgm runs just before this in start-up and leaves the kit in streamed mode. The switch
    // back must come before these loads.
    KitSetSoundLoadMode(LOAD_DECODED);
    // Any slot past SOUND_FILE_COUNT keeps NO_HANDLE, and ReleaseHandleTable skips it.
    SOUND_BANK.fill(NO_HANDLE);
    for (int slot = 0; slot < SOUND_FILE_COUNT; ++slot) {
        SOUND_BANK[slot] = KitLoadSound(SOUND_FILES[slot], PLAYBACK_BUFFERS, NEW_HANDLE);
    }
    // Volumes are set only after every slot is loaded, because each row reaches across many loaded
    // handles.
    for (const VolumeRow& row : TURNED_DOWN) {
        for (int slot = row.firstSlot; slot <= row.lastSlot; ++slot) {
            KitSetSoundVolume(row.volume, SOUND_BANK[slot]);
        }
    }
}

void ReleaseSoundBank() { ReleaseHandleTable(SOUND_BANK); }

namespace {
// This one flag gates effects here, and music too through GameSoundsMuted.
bool soundsMuted = false;
}

// Called wherever the game plays an effect or a voice.
void PlaySoundEffect(int slot) {
    // A muted effect is dropped, not queued for later.
    if (!soundsMuted) KitPlaySound(SOUND_BANK[slot], PLAY_ONCE, FROM_TOP);
}

// Muting never changes what the music functions return, so the game's state stays the same whether
// sound is on or off.
void MuteGameSounds(bool muted) { soundsMuted = muted; }

bool GameSoundsMuted() { return soundsMuted; }
