// Pacing of the real main loop on the SDL backend: the whole game through
// RunGame in a window, the start of each of its first 1000 passes timed as
// the KitProcessMessages before it begins (right after the pacing wait),
// then ended through KitRequestQuit as if the window had been closed. The
// flips are no good for this: where the display has a vertical blank each
// waits for it, so two flips can be much closer together than the starts of
// their passes.
//
// The pacing counts on the kit's 1 ms clock, so on a finer clock a gap may
// fall short of 17 ms by up to 1 ms: after a pass that started late the
// loop leaves its wait anywhere within a millisecond, and the next wait
// counts from that millisecond's start. Both clocks are reported.
//
//   drumash-bench-pacing [PASSES]    prints one JSON object (ms)
//
// Needs a display; bench/run gives it Xvfb.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/shell.h"
#include "bench/clocks.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

constexpr int DEFAULT_PASSES = 1000;

double Quantile(const std::vector<double>& sorted, double q) {
    return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    int passes = argc >= 2 ? std::atoi(argv[1]) : DEFAULT_PASSES;
    if (passes < 2) passes = DEFAULT_PASSES;

    // Start n is that of pass n; `passes` intervals need one start more.
    std::vector<double> starts;
    std::vector<int> kitStarts;
    starts.reserve(size_t(passes) + 1);
    kitStarts.reserve(size_t(passes) + 1);
    double cpuFirst = 0, cpuLast = 0;
    KitSetMessageHook([&]() {
        if (starts.size() > size_t(passes)) return;
        starts.push_back(NowMs());
        kitStarts.push_back(KitNowMs());
        if (starts.size() == 1) cpuFirst = CpuMs();
        if (starts.size() == size_t(passes) + 1) {
            cpuLast = CpuMs();
            KitRequestQuit();
        }
    });
    const char* args[] = {"drumash", "-window"};
    if (RunGame(2, args) != 0 || starts.size() != size_t(passes) + 1) {
        std::fprintf(stderr, "the game did not run %d passes on the SDL kit\n", passes);
        return 1;
    }

    // Within JITTER of 17 ms counts as on time. A gap can only be short
    // after a late start, and by no more than that start was late: the pair
    // still adds up to 34 ms. The first pass starts from a clock reading
    // taken anywhere within a millisecond, like a late one, so the first gap
    // may be short by up to 1 ms. A short gap that breaks this is a fault.
    constexpr double JITTER = 0.05;
    std::vector<double> gaps;
    int kitMin = INT32_MAX;
    long late = 0, short_ = 0, unexplained = 0;
    for (size_t i = 1; i < starts.size(); ++i) {
        double gap = starts[i] - starts[i - 1];
        kitMin = std::min(kitMin, (kitStarts[i] - kitStarts[i - 1]) & 0x7FFFFFFF);
        late += gap > 17.0 + JITTER;
        if (gap < 17.0 - JITTER) {
            ++short_;
            double allowed = gaps.empty() ? 16.0 : 34.0 - gaps.back();
            if (gap < allowed - JITTER) ++unexplained;
        }
        gaps.push_back(gap);
    }
    std::sort(gaps.begin(), gaps.end());
    std::printf(
        "{\"passes\": %d, \"min\": %.3f, \"median\": %.3f, \"p99\": %.3f, \"max\": %.3f, "
        "\"late\": %ld, \"short\": %ld, \"short_unexplained\": %ld, \"kit_clock_min\": %d, "
        "\"cpu_per_pass\": %.3f}\n",
        passes, gaps.front(), Quantile(gaps, 0.5), Quantile(gaps, 0.99), gaps.back(), late, short_, unexplained, kitMin,
        (cpuLast - cpuFirst) / passes);
    return 0;
}
