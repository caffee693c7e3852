#pragma once

#include "frame/processor_time.h"

#include <chrono>

namespace cg::test {

// The processor time `work` takes on this thread: the tests running beside it on a busy machine
// do not blur it as they blur a wall clock.
template <class Work> std::chrono::nanoseconds cpuTimeOf(Work&& work) {
    const std::chrono::nanoseconds start = threadProcessorTime();
    work();
    return threadProcessorTime() - start;
}

// A bound set for the optimised build, widened under the sanitizers.
constexpr std::chrono::milliseconds within(std::chrono::milliseconds optimised) {
    return optimised * sanitizerSlowdown;
}

} // namespace cg::test
