// The kit's volume law, kept apart from the output so it can be checked alone.
#include "platform/audio.h"

#include "platform/audio_output.h"

#include <cmath>

namespace {
constexpr int FULL_KIT_VOLUME = 255;
}

// Called by KitVolumeToMixerLevel and the tests.
int KitVolumeGainCentiDb(int volume) {
    if (volume >= FULL_KIT_VOLUME) return 0;
    return static_cast<int>(std::trunc(1000.0 * std::log10(static_cast<double>(volume) / FULL_KIT_VOLUME)));
}

// Called by KitSetSoundVolume: the level later plays of the handle use.
int KitVolumeToMixerLevel(int volume) {
    if (volume <= 0) return 0;
    double amplitude = std::pow(10.0, KitVolumeGainCentiDb(volume) / 100.0 / 20.0);
    return static_cast<int>(std::lround(amplitude * AUDIO_FULL_LEVEL));
}
