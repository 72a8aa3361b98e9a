// MT19937 as published by its authors, and the game's pick of an integer
// from a range. The sequence for a seed must match the reference exactly.
#include "app/random.h"

#include <chrono>

namespace {

constexpr int32_t MT_N = RAND_STATE_WORDS;
constexpr int32_t MT_M = 397;
constexpr uint32_t DEFAULT_SEED = 5489;
constexpr uint32_t MATRIX_A = 0x9908B0DF;
constexpr uint32_t UPPER_MASK = 0x80000000;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFF;

void Twist(uint32_t* state) {
    for (int32_t i = 0; i < MT_N; ++i) {
        const uint32_t y = (state[i] & UPPER_MASK) | (state[(i + 1) % MT_N] & LOWER_MASK);
        state[i] = state[(i + MT_M) % MT_N] ^ (y >> 1) ^ ((y & 1) ? MATRIX_A : 0);
    }
}

}  // namespace

void RandSeed(RANDOM& random, uint32_t seed) {
    uint32_t* state = random.RandState;
    state[0] = seed;
    for (int32_t i = 1; i < MT_N; ++i) {
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);
    }
    random.RandIndex = MT_N;
}

uint32_t RandNext(RANDOM& random) {
    if (random.RandIndex >= MT_N) {
        if (random.RandIndex == RAND_NEVER_SEEDED) RandSeed(random, DEFAULT_SEED);
        Twist(random.RandState);
        random.RandIndex = 0;
    }
    uint32_t y = random.RandState[random.RandIndex++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680;
    y ^= (y << 15) & 0xEFC60000;
    y ^= y >> 18;
    return y;
}

// Dividing by 2^32 - 1 lets x reach 1 for the top output only; that output
// gives hi, every other value of the range gets an almost equal share.
int32_t RandRange(RANDOM& random, int32_t lo, int32_t hi) {
    const double x = RandNext(random) * (1.0 / 4294967295.0);
    if (x >= 1.0) return hi;
    return static_cast<int32_t>(x * (static_cast<double>(hi) - lo + 1) + lo);
}

uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}
