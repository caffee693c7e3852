// How the drawing is shown to a class, beyond what the commands draw: the numbers on the axes,
// the names beside marks and figures, one unit as long on both axes, the size of lines and
// texts for a projector, and the table beside the drawing rather than over it. All off, and
// the size 1, at the start.
#pragma once

namespace cg {

struct ViewSettings {
    static constexpr int smallest = 1, largest = 4;

    bool axisNumbers = false;
    bool labels = false;
    bool equalUnits = false;
    int size = smallest; // lines, marks and texts so many times their size
    bool tableBeside = false;

    bool operator==(const ViewSettings&) const = default;
};

} // namespace cg
