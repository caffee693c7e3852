// A reference far from the origin ("Nuovo Riferimento" 1E15, 1000000000000001): the origin's
// twip abscissa is some -1E19, where adding a sweep offset to it rounds to thousands of twips.
// Every curve plotter still draws inside the frame along the sweep.
#include "support/command_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

struct FarCase {
    const char* name;
    const char* menu;
    std::vector<std::string> answers; // the figure's, then the colour; No to every question
    std::vector<bool> yes = {};
};

class FarReference : public CommandTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarReference, KeepsEveryCurveInsideTheFrame) {
    win.answer({"1E15", "1000000000000001", "-6,5", "6,5"});
    newReference(form);
    ASSERT_LT(form.xo, -1e18);
    win.lines.clear();
    answer(GetParam().answers);
    win.yesNo.assign(GetParam().yes.begin(), GetParam().yes.end());
    run(GetParam().menu);
    const std::vector<RecordedLine> curve = plotted(win.lines);
    ASSERT_FALSE(curve.empty());
    for (const RecordedLine& l : curve) {
        // The marks of punti, a vertical and a horizontal stroke, are not clamped (so far from
        // the origin a stroke's 100 twips may round to nothing); a sweep's lines are one twip
        // wide.
        const bool mark = l.x1 == l.x2 || (l.y1 == l.y2 && std::fabs(l.x1 - l.x2) != 1);
        if (mark) continue;
        for (const double X : {l.x1, l.x2}) {
            ASSERT_GE(X, form.qxmin);
            ASSERT_LE(X, form.qxmax);
        }
        for (const double Y : {l.y1, l.y2}) {
            ASSERT_GE(Y, form.qymin);
            ASSERT_LE(Y, form.qymax);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plotters, FarReference,
    ::testing::Values(
        FarCase{"Line", "mnuretta2", {"0", "0", redAnswer}},
        FarCase{
            "LineThroughTwoPoints", "mnuretta5", {"1E15", "0", "1000000000000001", "1", redAnswer}},
        FarCase{"Parabola", "mnuparabola1", {"1", "-2000000000000001", "1E30", redAnswer}},
        FarCase{"Function", "mnufunzione", {"sin(x)", redAnswer}},
        FarCase{"FunctionWithAPole", "mnufunzione", {"1/(x-1000000000000000,5)", redAnswer}},
        FarCase{"Equilateral", "mnuiperbole7", {"1", redAnswer}},
        FarCase{
            "HyperbolaAlongY", "mnuiperbole1", {"1000000000000000,5", "0", "1", "1", redAnswer}},
        FarCase{"CircleThroughTwoPointsAndTangent",
                "mnucirconferenza4",
                {"1E15", "0", "1000000000000001", "0", "1", redAnswer},
                {true}}),
    byName);

} // namespace
} // namespace cg::test
