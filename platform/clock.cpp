// The millisecond clock and short waits: the real counter on the SDL
// backend, a virtual clock on the headless one so that runs are repeatable.
#include <SDL.h>

#include "platform/core.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

constexpr uint32_t CLOCK_MASK = 0x7FFFFFFF;  // the clock is 31 bits wide and wraps to 0

static uint32_t virtualMs = 0;

void KitSetVirtualClock(int ms) { virtualMs = uint32_t(ms) & CLOCK_MASK; }

void ResetVirtualClock() { virtualMs = 0; }

// Called by the main loop's pacing, again and again while it waits; every
// headless reading lets 1 ms pass, so the pacing loop always ends. On SDL
// it counts whole milliseconds of the performance counter (since boot):
// SDL_GetTicks64 rounds up for part of every second, so once a second one
// of its milliseconds lasts a fraction of one and pacing falls short of
// 17 ms.
int KitNowMs() {
    if (KitIsHeadless()) {
        int now = int(virtualMs);
        virtualMs = (virtualMs + 1) & CLOCK_MASK;
        return now;
    }
    uint64_t counter = SDL_GetPerformanceCounter();
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t ms = counter / frequency * 1000 + counter % frequency * 1000 / frequency;
    return int(ms & CLOCK_MASK);
}

// Called by the main loop once per frame with 1. Busy-waits on purpose: a
// sleep could oversleep the frame.
int KitWaitMs(int ms) {
    if (ms <= 0) return 0;
    if (KitIsHeadless()) {
        virtualMs = (virtualMs + uint32_t(ms)) & CLOCK_MASK;
        return 0;
    }
    uint64_t start = SDL_GetPerformanceCounter();
    uint64_t ticks = SDL_GetPerformanceFrequency() * uint64_t(ms) / 1000;
    while (SDL_GetPerformanceCounter() - start < ticks) {
    }
    return 0;
}
