#include "frame/annotations.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cg {
namespace {

using test::byName;
using test::PrintTo;

// Every character as wide as a digit of a 13-pixel font, in twips; the minus sign is one
// character of three bytes.
TextSize monospace(std::string_view text) {
    float chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return {chars * 110, 225};
}

constexpr float gap = 75;

TEST(AxisNumberText, ReadsAsOnTheBoard) {
    const std::pair<double, std::string> cases[] = {
        {0, "0"},        {3, "3"},
        {-3, "\u22123"}, {1500000, "1500000"},
        {2.5, "2,5"},    {-0.5, "\u22120,5"},
        {1e20, "1e+20"}, {-2e15, "\u22122e+15"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(axisNumberText(value), text) << value;
}

struct AxisCase {
    const char* name;
    TwipBox frame;
    double xmin, xmax, ymin, ymax;
};

// The mapping riferiment sets for the bounds on the frame.
AxisTicks ticksOf(const AxisCase& c) {
    AxisTicks t;
    t.frame = c.frame;
    t.scalax = (c.frame.right - c.frame.left) / (c.xmax - c.xmin);
    t.scalay = (c.frame.bottom - c.frame.top) / (c.ymax - c.ymin);
    t.xo = c.frame.left - t.scalax * c.xmin;
    t.yo = t.scalay * c.ymax + c.frame.top;
    t.xAxis = c.frame.top <= t.yo && t.yo <= c.frame.bottom;
    t.yAxis = c.frame.left <= t.xo && t.xo <= c.frame.right;
    return t;
}

constexpr TwipBox large{299, 299, 10299, 7299}, small{299, 299, 5999, 4299},
    tiny{299, 299, 1299, 999};

const AxisCase axisCases[] = {
    {"DefaultBounds", large, -9, 9, -6.5, 6.5},
    {"SmallFrame", small, -9, 9, -6.5, 6.5},
    {"TinyFrame", tiny, -9, 9, -6.5, 6.5},
    {"UnitsLongerThanTheFrame", large, -0.4, 0.6, -0.3, 0.2},
    {"Thousands", large, -12000, 9000, -800, 300},
    {"Millions", small, -3e6, 7e6, -1e6, 2e6},
    {"Astronomical", large, -1e18, 1e18, -1e17, 1e17},
    {"OriginInACorner", large, 0, 20, 0, 10},
    {"OriginOnTheEdge", small, -10, 0, -5, 0},
    {"OriginOutside", large, 5, 25, 3, 9},
    {"AxesReversed", large, 9, -9, 6.5, -6.5},
    {"ThinSliver", large, -1000, 1000, -0.01, 0.01},
};

class AxisNumbers : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisNumbers, NeverCoverOneAnotherOrTheFrame) {
    const AxisTicks t = ticksOf(GetParam());
    const std::vector<PlacedText> numbers = axisNumbers(t, monospace, gap);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const TwipBox& b = numbers[i].box;
        EXPECT_GE(b.left, t.frame.left + gap) << numbers[i].text;
        EXPECT_LE(b.right, t.frame.right - gap) << numbers[i].text;
        EXPECT_GE(b.top, t.frame.top + gap) << numbers[i].text;
        EXPECT_LE(b.bottom, t.frame.bottom - gap) << numbers[i].text;
        EXPECT_NEAR(b.right - b.left, monospace(numbers[i].text).width, 0.1) << numbers[i].text;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(b, numbers[j].box)) << numbers[i].text << " " << numbers[j].text;
    }
}

// Each number stands on its tick, whole units from the origin, 1, 2 or 5 times a power of
// ten apart, and the next smaller such step would not have left room.
TEST_P(AxisNumbers, StandOnTicksAtTheSmallestStepThatFits) {
    const AxisTicks t = ticksOf(GetParam());
    std::vector<double> across;
    for (const PlacedText& n : axisNumbers(t, monospace, gap)) {
        // Under the x axis, or over it where there is no room under.
        const bool onX = std::fabs(n.box.top - (t.yo + 40 + gap / 2)) < 0.5 ||
                         std::fabs(n.box.bottom - (t.yo - 40 - gap / 2)) < 0.5;
        if (!onX || n.text == "0") continue;
        const double centre = (n.box.left + n.box.right) / 2;
        const double units = (centre - t.xo) / t.scalax;
        EXPECT_NEAR(units, std::round(units), std::fabs(units) * 1e-6 + 1e-3) << n.text;
        across.push_back(units);
    }
    if (across.size() < 2) return;
    // The nearest two: the origin's place between two others is no step.
    double step = HUGE_VAL;
    for (std::size_t k = 1; k < across.size(); ++k)
        step = std::min(step, std::fabs(across[k] - across[k - 1]));
    const double power = std::pow(10, std::floor(std::log10(step) + 1e-4));
    const double mantissa = step / power;
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-3 || std::fabs(mantissa - 2) < 1e-3 ||
                std::fabs(mantissa - 5) < 1e-3)
        << step;
    const double smaller = mantissa < 1.5 ? step / 2 : (mantissa < 3 ? step / 2 : step * 2 / 5);
    if (smaller >= 1) {
        double widest = 0;
        for (double u : across)
            widest = std::max<double>(widest, monospace(axisNumberText(u)).width);
        EXPECT_LT(smaller * std::fabs(t.scalax), widest + gap) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, AxisNumbers, testing::ValuesIn(axisCases), byName);

TEST(AxisNumbers, TheOriginHasOneZeroAndEveryUnitItsNumberWhereThereIsRoom) {
    // 18 units on 10000 twips: 555 twips a unit, room for every number.
    const std::vector<PlacedText> numbers = axisNumbers(ticksOf(axisCases[0]), monospace, gap);
    std::vector<std::string> texts;
    for (const PlacedText& n : numbers)
        texts.push_back(n.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 1);
    for (const char* t : {"\u22128", "\u22121", "1", "8", "\u22126", "6"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // The frame's edge at ±9 leaves no room for a number there.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "9"), 0);
}

TEST(AxisNumbers, NoneWithoutAxesInTheFrame) {
    AxisTicks t = ticksOf(axisCases[9]);
    ASSERT_FALSE(t.xAxis || t.yAxis);
    EXPECT_TRUE(axisNumbers(t, monospace, gap).empty());
}

Label at(std::string text, std::vector<TwipPoint> places, TwipBox frame = large) {
    Label l;
    l.text = std::move(text);
    l.at = std::move(places);
    l.frame = frame;
    return l;
}

TEST(PlaceLabels, KeepOffOneAnotherWhereThereIsRoom) {
    // Marks crowded round one point, and entry numbers with a second place to go to.
    std::vector<Label> labels;
    for (const char* name : {"A", "B", "C", "F1"})
        labels.push_back(at(name, {{5000, 3000}}));
    labels.push_back(at("1", {{5010, 3010}, {8000, 6000}}));
    labels.push_back(at("12", {{5000, 3000}, {2000, 1000}}));
    const std::vector<PlacedText> placed = placeLabels(labels, monospace, {}, gap);
    ASSERT_EQ(placed.size(), labels.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(placed[i].box, placed[j].box))
                << placed[i].text << " " << placed[j].text;
    // The corners taken, a short number still finds a side of its first place; a longer one
    // none, and goes to its second place.
    EXPECT_LT(std::fabs(placed[4].box.left - 5000), 300);
    EXPECT_LT(std::fabs(placed[4].box.top - 3000), 400);
    EXPECT_LT(placed[5].box.right, 3000);
}

TEST(PlaceLabels, StayInsideTheFrameAndAvoidWhatIsTaken) {
    const TwipBox number{5060, 2600, 5400, 2925}; // where A would go first
    const std::vector<Label> labels = {
        at("A", {{5000, 3000}}),
        at("V1", {{299, 299}}),               // the frame's corner
        at("F2", {{10299, 7299}}),            // the opposite corner
        at("P", {{20000, 3000}, {-50, 100}}), // no place of it in the frame: left out
        at("Q", {{700, 7250}}, small),        // below its own frame: left out
    };
    const std::vector<PlacedText> placed = placeLabels(labels, monospace, {&number, 1}, gap);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_FALSE(overlap(placed[0].box, number));
    for (const PlacedText& p : placed) {
        EXPECT_GE(p.box.left, large.left + gap) << p.text;
        EXPECT_LE(p.box.right, large.right - gap) << p.text;
        EXPECT_GE(p.box.top, large.top + gap) << p.text;
        EXPECT_LE(p.box.bottom, large.bottom - gap) << p.text;
    }
}

TEST(PlaceLabels, CoverAnotherOnlyWhenThereIsNoRoom) {
    // A frame with room for one name: the second goes where it would have gone first.
    constexpr TwipBox box{0, 0, 420, 420};
    const std::vector<Label> labels = {at("A", {{210, 210}}, box), at("B", {{210, 210}}, box)};
    const std::vector<PlacedText> placed = placeLabels(labels, monospace, {}, gap);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(overlap(placed[0].box, placed[1].box));
}

} // namespace
} // namespace cg
