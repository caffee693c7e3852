/*
 * Runs the polygon input and drawing commands on a started window whose answers are queued
 * beforehand, then reads back what was recorded: prompts, table text, lines, and the form's own
 * polygon. A complete input stores the vertices and enables the drawing items; the later draw
 * lists them and draws the outline. An input that ends early must keep nothing of its own and
 * leave an earlier polygon whole. The last tests ask for outlines that cannot be drawn and expect
 * no line from them. Answers have to be queued before run(), in the order the command asks for
 * them.
 */
#include "polygons_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

// --- a complete input, then "&Disegna poligono" ------------------------------------------

struct DrawCase {
    const char* name;
    // Typed with a decimal comma and rounded to the nearest whole number, halves to the even one:
    // 2,5 stands for 2 and 3,5 for 4.
    const char* count;
    std::vector<Typed> vertices; // as many as the count stands for
    const char* listed;          // the entry, after the table's header
};

// PolygonsTest already brings in ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class InputAndDraw : public PolygonsTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(InputAndDraw, AsksEveryVertexThenListsAndDrawsTheClosedOutline) {
    const DrawCase& c = GetParam();
    win.answer({c.count});
    for (const Typed& v : c.vertices)
        win.answer({v.x, v.y});
    run("mnuinputvertici");
    const int n = static_cast<int>(c.vertices.size());
    ASSERT_EQ(form.polygon.nvertici, n);
    // One prompt for the count and two for each vertex, seven for the triangle. Fatal, because
    // prompts[0] is read next.
    ASSERT_EQ(win.prompts.size(), 1u + 2 * c.vertices.size());
    EXPECT_EQ(win.prompts[0].prompt, "numero dei verici=");
    EXPECT_EQ(win.prompts[0].title, "Numero vertici");
    for (const auto& p : win.prompts) {
        ASSERT_TRUE(p.position);
        EXPECT_EQ(p.position->x, 6000);
        EXPECT_EQ(p.position->y, 6000);
        EXPECT_EQ(p.defaultText, "");
    }
    for (const auto& item : drawingItems)
        EXPECT_TRUE(win.enabled[item]) << item;
    // The input writes, asks and draws nothing else.
    EXPECT_EQ(win.table, header);
    EXPECT_TRUE(win.lines.empty());

    win.answer({redAnswer});
    run("mnudisegnapoligono");
    EXPECT_EQ(tableAfterHeader(), c.listed);
    EXPECT_EQ(form.contatore, 1);
    EXPECT_TRUE(win.questions.empty());
    EXPECT_TRUE(win.warnings.empty());
    // The outline is checked against the typed values, not the listed ones: 3,125 is listed as
    // 3,13 but its position comes from 3,125.
    std::vector<Point> world;
    for (const Typed& v : c.vertices)
        world.push_back({Value(v.x).num(), Value(v.y).num()});
    // n lines and nothing else: no axes redrawn after.
    ASSERT_EQ(win.lines.size(), c.vertices.size());
    expectOutline(world);
    for (int k = 0; k < n; ++k) {
        // The stored positions include scale and origin. x is added to xo, while y is taken away
        // from yo, because the screen's y grows downwards.
        EXPECT_DOUBLE_EQ(form.polygon.qxvertice[k], world[k].x * form.scalax + form.xo);
        EXPECT_DOUBLE_EQ(form.polygon.qyvertice[k], form.yo - world[k].y * form.scalay);
    }
}

// Each expected text is what follows the table's header, so it begins with its own line break. The
// listing shows 3,125 as 3,13, its half going up, although the count's halves go to the even
// number.
INSTANTIATE_TEST_SUITE_P(
    Polygons, InputAndDraw,
    ::testing::Values(
        DrawCase{"Triangle",
                 "3",
                 {{"0", "0"}, {"4", "0"}, {"0", "3"}},
                 "\r\n 1) Disegno poligono di 3 vertici:"
                 "\r\n     V1(0;0)\r\n     V2(4;0)\r\n     V3(0;3)"},
        DrawCase{"Square",
                 "4",
                 {{"-2", "-2"}, {"2", "-2"}, {"2", "2"}, {"-2", "2"}},
                 "\r\n 1) Disegno poligono di 4 vertici:"
                 "\r\n     V1(-2;-2)\r\n     V2(2;-2)\r\n     V3(2;2)\r\n     V4(-2;2)"},
        // Side 1 to 2, then the closing line 1 to 2: the same segment twice.
        DrawCase{"TwoVerticesDrawOneSegmentTwice",
                 "2",
                 {{"1", "1"}, {"3", "2"}},
                 "\r\n 1) Disegno poligono di 2 vertici:\r\n     V1(1;1)\r\n     V2(3;2)"},
        DrawCase{"HalfCountGoesDownToEven",
                 "2,5",
                 {{"1", "1"}, {"3", "2"}},
                 "\r\n 1) Disegno poligono di 2 vertici:\r\n     V1(1;1)\r\n     V2(3;2)"},
        DrawCase{"HalfCountGoesUpToEven",
                 "3,5",
                 {{"0,5", "0,25"}, {"3", "0"}, {"3", "3,125"}, {"-1,5", "2"}},
                 "\r\n 1) Disegno poligono di 4 vertici:"
                 "\r\n     V1(0,5;0,25)\r\n     V2(3;0)\r\n     V3(3;3,13)\r\n     V4(-1,5;2)"},
        DrawCase{"FractionalCountIsRounded",
                 "2,6",
                 {{"0", "0"}, {"1", "0"}, {"0", "1"}},
                 "\r\n 1) Disegno poligono di 3 vertici:"
                 "\r\n     V1(0;0)\r\n     V2(1;0)\r\n     V3(0;1)"},
        // Vertices off the frame are drawn where they fall, not clamped.
        DrawCase{"TenVerticesSomeOffTheFrame",
                 "10",
                 {{"0", "0"},
                  {"20", "0"},
                  {"20", "-10"},
                  {"5", "1"},
                  {"4", "2"},
                  {"3", "3"},
                  {"2", "4"},
                  {"1", "5"},
                  {"-30", "5"},
                  {"-1", "0,5"}},
                 "\r\n 1) Disegno poligono di 10 vertici:"
                 "\r\n     V1(0;0)\r\n     V2(20;0)\r\n     V3(20;-10)\r\n     V4(5;1)"
                 "\r\n     V5(4;2)\r\n     V6(3;3)\r\n     V7(2;4)\r\n     V8(1;5)"
                 "\r\n     V9(-30;5)\r\n     V10(-1;0,5)"}),
    byName);

// The count is prompt 0, so vertex k has its abscissa at 2k − 1 and its ordinate at 2k: the tenth
// is at 19 and 20. The two blanks stay the same before 1 and 10, so the number is not padded to a
// width.
TEST_F(PolygonsTest, VertexPromptsAndTitlesHaveTwoBlanksBeforeTheNumber) {
    win.answer({"10"});
    for (int k = 0; k < 20; ++k)
        win.answer({"1"});
    run("mnuinputvertici");
    ASSERT_EQ(win.prompts.size(), 21u);
    EXPECT_EQ(win.prompts[1].prompt, "ascissa del  1° punto=");
    EXPECT_EQ(win.prompts[2].prompt, "ordinata del  1° punto=");
    EXPECT_EQ(win.prompts[1].title, "punto  1");
    EXPECT_EQ(win.prompts[2].title, "punto  1");
    EXPECT_EQ(win.prompts[19].prompt, "ascissa del  10° punto=");
    EXPECT_EQ(win.prompts[20].prompt, "ordinata del  10° punto=");
    EXPECT_EQ(win.prompts[20].title, "punto  10");
}

// --- an input that ends early ------------------------------------------------------------

struct EarlyEndCase {
    const char* name;
    std::vector<std::string> answers; // cancelled once they run out
    // Includes the prompt that ended the input: with 4, 1, 1, 2 typed, the fifth prompt, for the
    // second ordinate, is the one cancelled.
    std::size_t asked;                // prompts asked before the end
};

// The count and ten whole vertices, 21 answers in all, which must be used up before the input
// ends.
std::vector<std::string> elevenVertices() {
    std::vector<std::string> a{"11"};
    for (int k = 0; k < 20; ++k)
        a.push_back("7");
    return a;
}

// An input ends on a cancelled prompt, on a text that is no number and on a value out of range.
// 32767,5 would round to 32768, one past the largest 16-bit integer; 0,5 rounds to the even 0;
// 1E400 is past the largest double. A count of 1 ends it too, so two vertices are the least.
const std::vector<EarlyEndCase> earlyEnds = {
    {"CountCancelled", {}, 1},
    {"CountLetters", {"tre"}, 1},
    {"CountBeyondSixteenBits", {"32767,5"}, 1},
    {"CountHuge", {"1E400"}, 1},
    {"CountOne", {"1"}, 1},
    {"CountHalfRoundsToZero", {"0,5"}, 1},
    {"CountNegative", {"-3"}, 1},
    {"VertexCancelled", {"4", "1", "1", "2"}, 5},
    {"VertexLetters", {"4", "1", "1", "abc"}, 4},
    {"VertexHuge", {"3", "1E400"}, 2},
    // The ten vertices there is room for are asked; the eleventh is not.
    {"CountEleven", elevenVertices(), 21},
};

class EarlyEnd : public PolygonsTest, public ::testing::WithParamInterface<EarlyEndCase> {
protected:
    // Common to both tests, whatever was stored before. type() clears the prompts it caused, so
    // the count here is of this input's alone.
    void input() {
        answer(GetParam().answers);
        run("mnuinputvertici");
        EXPECT_EQ(win.prompts.size(), GetParam().asked);
        EXPECT_TRUE(win.answers.empty()); // every answer given was asked for
        EXPECT_TRUE(win.warnings.empty());
        EXPECT_EQ(win.beeps, 0);
        EXPECT_EQ(win.table, header);
        EXPECT_TRUE(win.lines.empty());
    }
};

TEST_P(EarlyEnd, BeforeAnyPolygonEndsSilentlyKeepingNothingAndEnablingNothing) {
    input();
    EXPECT_EQ(form.polygon.nvertici, 0);
    // Every slot is looked at, not just the first nvertici: a vertex typed in full before the end,
    // such as (1;1) in VertexCancelled, must not be left behind.
    for (int k = 0; k < Polygon::most; ++k) {
        EXPECT_EQ(form.polygon.xvertice[k], 0);
        EXPECT_EQ(form.polygon.yvertice[k], 0);
    }
    EXPECT_TRUE(win.enabled.empty());
}

// The input that fails runs over a polygon already stored. In CountEleven ten whole vertices (7;7)
// are typed, yet the draw must still list (1;1), (4;1) and (1;3).
TEST_P(EarlyEnd, AfterAPolygonEndsSilentlyLeavingItWholeAndTheItemsEnabled) {
    type({{"1", "1"}, {"4", "1"}, {"1", "3"}});
    input();
    for (const auto& item : drawingItems)
        EXPECT_TRUE(win.enabled[item]) << item;
    win.answer({redAnswer});
    run("mnudisegnapoligono");
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) Disegno poligono di 3 vertici:"
                                  "\r\n     V1(1;1)\r\n     V2(4;1)\r\n     V3(1;3)");
    ASSERT_EQ(win.lines.size(), 3u);
    expectOutline({{1, 1}, {4, 1}, {1, 3}});
}

INSTANTIATE_TEST_SUITE_P(Polygons, EarlyEnd, ::testing::ValuesIn(earlyEnds), byName);

// --- drawing failures --------------------------------------------------------------------

// The outline reads only the ten vertices there are: a count outside 1 to 10 fails before
// any position is kept or any line drawn.
TEST_F(PolygonsTest, AnOutlineOfNoVertexOrOfMoreThanTenFailsBeforeDrawing) {
    const Polygon::Vertices x{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, y{};
    for (int n : {0, -1, 11, 32767}) {
        EXPECT_THROW(tracciapoligono(form, n, x, y, redColour), Failure) << n;
        EXPECT_TRUE(win.lines.empty()) << n;
        EXPECT_EQ(form.polygon.qxvertice, Polygon::Vertices{}) << n;
    }
    // Ten is the most, and its closing line runs from the first vertex to the tenth.
    tracciapoligono(form, 10, x, y, redColour);
    ASSERT_EQ(win.lines.size(), 10u);
    expectLine(win.lines.back(), X(1), Y(0), X(10), Y(0));
}

// 1E306 is still a double, so the input takes it and the failure comes only with the drawing. By
// then the entry is listed and contatore raised. The closing line from (0;0) to (0;1) could be
// drawn by itself, but it must not appear either.
TEST_F(PolygonsTest, AVertexTooFarForItsTwipPositionWarnsAfterTheListingAndDrawsNothing) {
    type({{"0", "0"}, {"1E306", "0"}, {"0", "1"}});
    win.answer({redAnswer});
    run("mnudisegnapoligono");
    EXPECT_EQ(win.warnings.size(), 1u);
    EXPECT_EQ(form.contatore, 1);
    EXPECT_TRUE(tableAfterHeader().starts_with("\r\n 1) Disegno poligono di 3 vertici:"));
    EXPECT_TRUE(win.lines.empty());
}

TEST_F(PolygonsTest, BeforeAnyPolygonTheCopiesReadNoVertexAndDrawNothing) {
    for (const auto& item : drawingItems) {
        // Five answers are enough for the command that asks the most: count, two shifts, angle and
        // colour. No prompt may appear, and the answers left over are cleared before the next
        // item.
        win.answer({"1", "1", "1", "1", redAnswer});
        run(item);
        EXPECT_TRUE(win.prompts.empty()) << item;
        EXPECT_EQ(win.table, header) << item;
        EXPECT_TRUE(win.lines.empty()) << item;
        win.answers.clear();
    }
}

} // namespace
} // namespace cg::test
