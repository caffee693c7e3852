#pragma once

#include <sys/resource.h>

namespace cg::test {

// The sanitizers' shadow memory and quarantine make the program some threefold larger; a bound
// on memory written for the optimised build is this much wider under them.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr long sanitizerGrowth = 3;
#else
inline constexpr long sanitizerGrowth = 1;
#endif

// The most memory the process has held at once so far, in kilobytes.
inline long peakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace cg::test
