#pragma once
// Wall and processor clocks in milliseconds, for the timing programs.
#include <time.h>

#include <chrono>

inline double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Processor time of the whole process so far, every thread, from its fork on.
inline double CpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
