// How the main window shows the drawing, beyond what the commands draw: the table beside the
// drawing rather than over it. Off at the start.
#pragma once

namespace cg {

struct ViewSettings {
    bool tableBeside = false;

    bool operator==(const ViewSettings&) const = default;
};

} // namespace cg
