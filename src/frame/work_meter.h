// What drawing has cost so far on this thread, in units of about one point swept: the drawing
// surface counts each point handed to it, a typed expression each evaluation by its length.
// Only differences mean anything: what a piece of work cost is the count after it less the
// count before.
#pragma once

#include <cstdint>

namespace cg {

inline thread_local std::uint64_t workDone = 0;

inline void addWork(std::uint64_t units) {
    workDone += units;
}

} // namespace cg
