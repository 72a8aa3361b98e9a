// MT19937 as published by its authors, and the game's pick of an integer
// from a range. The sequence for a seed must match the reference exactly.
#include "app/random.h"

#include <chrono>

namespace {

constexpr int32_t MT_N = 624;
constexpr int32_t MT_M = 397;
constexpr int32_t NEVER_SEEDED = 625;
constexpr uint32_t DEFAULT_SEED = 5489;
constexpr uint32_t MATRIX_A = 0x9908B0DF;
constexpr uint32_t UPPER_MASK = 0x80000000;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFF;

void Twist() {
    for (int32_t i = 0; i < MT_N; ++i) {
        const uint32_t y = (RandState[i] & UPPER_MASK) | (RandState[(i + 1) % MT_N] & LOWER_MASK);
        RandState[i] = RandState[(i + MT_M) % MT_N] ^ (y >> 1) ^ ((y & 1) ? MATRIX_A : 0);
    }
}

}  // namespace

uint32_t RandState[624];
int32_t RandIndex = NEVER_SEEDED;

void RandSeed(uint32_t seed) {
    RandState[0] = seed;
    for (int32_t i = 1; i < MT_N; ++i) {
        RandState[i] = 1812433253u * (RandState[i - 1] ^ (RandState[i - 1] >> 30)) + static_cast<uint32_t>(i);
    }
    RandIndex = MT_N;
}

uint32_t RandNext() {
    if (RandIndex >= MT_N) {
        if (RandIndex == NEVER_SEEDED) RandSeed(DEFAULT_SEED);
        Twist();
        RandIndex = 0;
    }
    uint32_t y = RandState[RandIndex++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680;
    y ^= (y << 15) & 0xEFC60000;
    y ^= y >> 18;
    return y;
}

// Dividing by 2^32 - 1 lets x reach 1 for the top output only; that output
// gives hi, every other value of the range gets an almost equal share.
int32_t RandRange(int32_t lo, int32_t hi) {
    const double x = RandNext() * (1.0 / 4294967295.0);
    if (x >= 1.0) return hi;
    return static_cast<int32_t>(x * (static_cast<double>(hi) - lo + 1) + lo);
}

uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}
