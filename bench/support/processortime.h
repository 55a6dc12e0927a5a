#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace kelvane::bench {

// A step's time in the thread's processor time, which on a machine shared with other work says
// more than the wall time (kept beside it).
struct Time {
    double processorMs = 0;
    double wallMs = 0;
};

inline double threadProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline Time timeOf(const std::function<void()>& work) {
    QElapsedTimer wall;
    wall.start();
    const double processor = threadProcessorMs();
    work();
    return {threadProcessorMs() - processor, static_cast<double>(wall.nsecsElapsed()) / 1e6};
}

// The median by processor time.
inline Time median(std::vector<Time> times) {
    std::sort(times.begin(), times.end(),
              [](const Time& a, const Time& b) { return a.processorMs < b.processorMs; });
    return times[times.size() / 2];
}

} // namespace kelvane::bench
