// The kit's volume law: decibels truncated to hundredths, then a linear mixer level.
#include "platform/audio.h"

#include <gtest/gtest.h>

namespace {

struct VolumeCase {
    int volume;
    int centiDb;     // gain in hundredths of a decibel
    int mixerLevel;  // 0..128
};

// 64 and 1 tell truncation from flooring and rounding; 12 and 64 are the
// levels the game's effects and music use.
const VolumeCase VOLUME_CASES[] = {
    {64, -600, 64}, {12, -1327, 28}, {255, 0, 128}, {300, 0, 128}, {1, -2406, 8}, {128, -299, 91},
};

TEST(VolumeLaw, GainAndMixerLevel) {
    for (const VolumeCase& c : VOLUME_CASES) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(KitVolumeGainCentiDb(c.volume), c.centiDb);
        EXPECT_EQ(KitVolumeToMixerLevel(c.volume), c.mixerLevel);
    }
}

TEST(VolumeLaw, ZeroOrLessIsSilence) {
    EXPECT_EQ(KitVolumeToMixerLevel(0), 0);
    EXPECT_EQ(KitVolumeToMixerLevel(-5), 0);
}

}  // namespace
