#pragma once

#include <chrono>
#include <ctime>

namespace cg {

// The processor time the calling thread has taken. A bound on it holds alike on an idle machine
// and on one where other work shares the cores, where a wall clock would not.
inline std::chrono::nanoseconds threadProcessorTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// How much slower the sanitized build runs than the optimised one, some tenfold: a bound on
// time set for the optimised build is this much wider in it, so that both do the same.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitizerSlowdown = 10;
#else
inline constexpr int sanitizerSlowdown = 1;
#endif

} // namespace cg
