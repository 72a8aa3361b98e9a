#pragma once
// The game's one random generator: MT19937 and a uniform pick over a range.
#include <cstdint>

constexpr int32_t RAND_STATE_WORDS = 624;
constexpr int32_t RAND_NEVER_SEEDED = 625;

struct RANDOM {
    uint32_t RandState[RAND_STATE_WORDS] = {};
    int32_t RandIndex = RAND_NEVER_SEEDED;
};

void RandSeed(RANDOM& random, uint32_t seed);
uint32_t RandNext(RANDOM& random);
int32_t RandRange(RANDOM& random, int32_t lo, int32_t hi);
// The low 32 bits of the calendar time in seconds.
uint32_t ClockSeed();
