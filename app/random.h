#pragma once
// The game's one random generator: MT19937 and a uniform pick over a range.
#include <cstdint>

extern uint32_t RandState[624];
extern int32_t RandIndex;  // 625 until seeded

void RandSeed(uint32_t seed);
uint32_t RandNext();
int32_t RandRange(int32_t lo, int32_t hi);
// The low 32 bits of the calendar time in seconds.
uint32_t ClockSeed();
