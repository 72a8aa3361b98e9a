// The generator must give the reference MT19937 sequence, and RandRange must
// map its outputs exactly as the game's picks expect.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "app/random.h"

namespace {

// Inverse of the output tempering: the state word that RandNext turns into y.
uint32_t Untemper(uint32_t y) {
    y ^= y >> 18;
    y ^= (y << 15) & 0xEFC60000;
    uint32_t x = y;
    for (int i = 0; i < 5; ++i) x = y ^ ((x << 7) & 0x9D2C5680);
    y = x;
    for (int i = 0; i < 3; ++i) x = y ^ (x >> 11);
    return x;
}

// Makes the generator's next RandNext return u.
void ForceNextOutput(RANDOM& random, uint32_t u) {
    random.RandState[0] = Untemper(u);
    random.RandIndex = 0;
}

TEST(Random, MatchesReferenceSequenceForSeveralSeeds) {
    RANDOM random;
    for (uint32_t seed : {0u, 1u, 5489u, 19650218u, 0x80000000u, 0xFFFFFFFFu}) {
        std::mt19937 reference(seed);
        RandSeed(random, seed);
        for (int i = 0; i < 5000; ++i) {
            ASSERT_EQ(RandNext(random), reference()) << "seed " << seed << ", output " << i;
        }
    }
}

TEST(Random, Seed5489GivesTheReferenceFirstOutput) {
    RANDOM random;
    RandSeed(random, 5489);
    EXPECT_EQ(RandNext(random), 3499211612u);
}

TEST(Random, FirstUseBeforeSeedingSeedsWith5489) {
    RANDOM random;
    ASSERT_EQ(random.RandIndex, RAND_NEVER_SEEDED);
    std::mt19937 reference;  // default seed 5489
    EXPECT_EQ(RandNext(random), 3499211612u);
    reference();
    for (int i = 1; i < 1300; ++i) ASSERT_EQ(RandNext(random), reference()) << "output " << i;
}

TEST(Random, ForcedOutputsComeOutAsForced) {
    RANDOM random;
    for (uint32_t u : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu, 0x12345678u}) {
        ForceNextOutput(random, u);
        EXPECT_EQ(RandNext(random), u);
    }
}

TEST(Random, RangeMapsOutputsToTheirValues) {
    RANDOM random;
    struct Case {
        uint32_t u;
        int32_t lo, hi, expected;
    };
    const Case cases[] = {
        {0u, 0, 11, 0},
        {0xFFFFFFFFu, 0, 11, 11},
        {0xFFFFFFFEu, 0, 11, 11},
        {0u, 1, 1, 1},
        {0xFFFFFFFFu, 1, 1, 1},
        {0xFFFFFFFFu, 0, 3, 3},
        {0x7FFFFFFFu, 0, 1, 0},  // just below one half
        {0x80000000u, 0, 1, 1},  // just above one half
        {0x40000000u, 0, 3, 1},
        {306783379u, -3, 3, -2},  // -2.4999...: truncated toward zero, not down
        {0u, INT32_MIN, INT32_MAX, INT32_MIN},
        {0xFFFFFFFFu, INT32_MIN, INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        ForceNextOutput(random, c.u);
        EXPECT_EQ(RandRange(random, c.lo, c.hi), c.expected) << "u " << c.u << " on " << c.lo << ".." << c.hi;
    }
}

TEST(Random, SingleValueRangeAlwaysGivesIt) {
    RANDOM random;
    RandSeed(random, 12345);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(RandRange(random, 1, 1), 1);
}

TEST(Random, RangeCoversEveryValueAndNothingElse) {
    RANDOM random;
    RandSeed(random, 2024);
    int counts[12] = {};
    for (int i = 0; i < 24000; ++i) {
        const int32_t k = RandRange(random, 0, 11);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 11);
        ++counts[k];
    }
    for (int count : counts) EXPECT_GT(count, 1500);
}

// time() reads a coarser clock that can lag the system clock by a tick, so
// the bounds come from the system clock too.
uint32_t CalendarSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

TEST(Random, ClockSeedIsTheCalendarSeconds) {
    const uint32_t before = CalendarSeconds();
    const uint32_t seed = ClockSeed();
    const uint32_t after = CalendarSeconds();
    EXPECT_LE(before, seed);
    EXPECT_LE(seed, after);
}

}  // namespace
