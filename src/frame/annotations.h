// Where the names beside the drawing go: the numbers of the unit ticks and the labels of the
// marks and figures, laid out in twips so that none covers another or the frame. The window
// measures the texts in the font it shows them in and paints them where these say.
#pragma once

#include "frame/window.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

struct TextSize {
    float width = 0, height = 0; // twips
};
using MeasureText = std::function<TextSize(std::string_view text)>;

struct PlacedText {
    std::string text;
    TwipBox box;
    Colour colour = 0;
    bool operator==(const PlacedText&) const = default;
};

// A tick's number: a decimal comma, and the minus sign "−" (U+2212), as wide as a digit and
// unlike a dash.
std::string axisNumberText(double value);

// The numbers of the unit ticks, every 1, 2 or 5 times a power of ten units, the smallest of
// those steps at which neighbours keep `gap` twips apart; each beside its tick, inside the
// frame by `gap` and clear of the other axis's numbers, the origin's 0 once in its corner.
std::vector<PlacedText> axisNumbers(const AxisTicks& ticks, const MeasureText& measure, float gap);

// The labels in order, each at the first of its places, and the first side of it, where it
// stays `gap` inside its frame and covers neither an earlier label nor a box of `taken`;
// where there is no such room, at its first place pushed inside the frame. A label none of
// whose places is in its frame is left out.
std::vector<PlacedText> placeLabels(std::span<const Label> labels, const MeasureText& measure,
                                    std::span<const TwipBox> taken, float gap);

bool overlap(const TwipBox& a, const TwipBox& b);

} // namespace cg
