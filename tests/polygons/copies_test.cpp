#include "polygons_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;

struct Asked {
    const char* prompt;
    const char* title;
};

const std::vector<Typed> quadrilateral = {{"1", "1"}, {"4", "1"}, {"3", "3"}, {"0,5", "2,5"}};
const std::vector<Typed> triangle = {{"1", "0"}, {"2", "0"}, {"1", "1"}};

// The typed vertices turned by a whole number of quarter turns, then moved by (tx; ty).
std::vector<Point> turned(const std::vector<Typed>& typed, int quarters, double tx, double ty) {
    std::vector<Point> out;
    for (const Typed& v : typed) {
        double x = Value(v.x).num(), y = Value(v.y).num();
        for (int q = 0; q < quarters; ++q) {
            const double was = x;
            x = -y;
            y = was;
        }
        out.push_back({x + tx, y + ty});
    }
    return out;
}

std::vector<std::vector<Point>> series(const std::vector<Typed>& typed, int copies,
                                       int quartersEach, double dx, double dy) {
    std::vector<std::vector<Point>> out;
    for (int j = 1; j <= copies; ++j)
        out.push_back(turned(typed, j * quartersEach, j * dx, j * dy));
    return out;
}

// --- each copy command on a typed polygon ------------------------------------------------

struct CopyCase {
    const char* name;
    const char* command;
    std::vector<Typed> polygon;
    std::vector<std::string> answers; // before the colour
    std::vector<Asked> asked;         // the command's own prompts, before the colour
    const char* listed;               // the entry, after the table's header
    std::vector<std::vector<Point>> outlines;
};

class Copies : public PolygonsTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Copies, ListAndDrawTheCopyOfTheTypedPolygon) {
    const CopyCase& c = GetParam();
    type(c.polygon);
    answer(c.answers);
    win.answer({redAnswer});
    run(c.command);

    ASSERT_EQ(win.prompts.size(), c.asked.size() + 1);
    for (std::size_t k = 0; k < c.asked.size(); ++k) {
        SCOPED_TRACE(c.asked[k].prompt);
        EXPECT_EQ(win.prompts[k].prompt, c.asked[k].prompt);
        EXPECT_EQ(win.prompts[k].title, c.asked[k].title);
        EXPECT_EQ(win.prompts[k].defaultText, "");
        // These boxes open where the toolkit puts them, not at (6000, 6000).
        EXPECT_FALSE(win.prompts[k].position);
    }
    EXPECT_EQ(win.prompts.back().title, "Colore");
    EXPECT_TRUE(win.answers.empty());
    EXPECT_TRUE(win.questions.empty());
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(tableAfterHeader(), c.listed);
    EXPECT_EQ(form.contatore, 1);

    // The copies' outlines and nothing else: no typed polygon, no axes redrawn after.
    std::size_t lines = 0;
    for (const auto& o : c.outlines) {
        SCOPED_TRACE("copy " + std::to_string(&o - c.outlines.data() + 1));
        expectOutline(o, lines, 0.05);
        lines += o.size();
    }
    EXPECT_EQ(win.lines.size(), lines);
    // The typed polygon stays as typed.
    for (std::size_t k = 0; k < c.polygon.size(); ++k) {
        EXPECT_EQ(form.polygon.xvertice[k], Value(c.polygon[k].x).num());
        EXPECT_EQ(form.polygon.yvertice[k], Value(c.polygon[k].y).num());
    }
    // The positions kept are those of the copy drawn last.
    if (!c.outlines.empty()) {
        const std::vector<Point>& last = c.outlines.back();
        for (std::size_t k = 0; k < last.size(); ++k) {
            EXPECT_NEAR(form.polygon.qxvertice[k], X(last[k].x), 0.05);
            EXPECT_NEAR(form.polygon.qyvertice[k], Y(last[k].y), 0.05);
        }
    }
}

const Asked translationPrompts[] = {{"traslazione orizzontale=", "traslazione"},
                                    {"traslazione verticale", "traslazione"}};
const Asked rotoPrompts[] = {{"traslazione orizzontale=", "rototraslazione"},
                             {"traslazione verticale=", "rootraslazione"},
                             {"angolo (in gradi) di rotazione=", "rootraslazione"}};
const Asked figures = {"numero figure=", "traslazione multipla"};

INSTANTIATE_TEST_SUITE_P(
    Polygons, Copies,
    ::testing::Values(
        CopyCase{"MirroredAboutTheXAxis",
                 "mnusimmassex",
                 quadrilateral,
                 {},
                 {},
                 "\r\n 1) Disegno poligono di 4 vertici, simmetrico ripetto asse x:"
                 "\r\n     V1(1;-1)\r\n     V2(4;-1)\r\n     V3(3;-3)\r\n     V4(0,5;-2,5)",
                 {{{1, -1}, {4, -1}, {3, -3}, {0.5, -2.5}}}},
        CopyCase{"MirroredAboutTheYAxis",
                 "mnusimmassey",
                 quadrilateral,
                 {},
                 {},
                 "\r\n 1) Disegno poligono di 4 vertici, simmetrico rispetto asse y:"
                 "\r\n     V1(-1;1)\r\n     V2(-4;1)\r\n     V3(-3;3)\r\n     V4(-0,5;2,5)",
                 {{{-1, 1}, {-4, 1}, {-3, 3}, {-0.5, 2.5}}}},
        CopyCase{"MirroredAboutTheOrigin",
                 "mnusimmorigine",
                 quadrilateral,
                 {},
                 {},
                 "\r\n 1) Disegno poligono di 4 vertici simmetrico rispetto O(0;0):"
                 "\r\n     V1(-1;-1)\r\n     V2(-4;-1)\r\n     V3(-3;-3)\r\n     V4(-0,5;-2,5)",
                 {{{-1, -1}, {-4, -1}, {-3, -3}, {-0.5, -2.5}}}},
        // A mirrored zero is listed as 0, not -0.
        CopyCase{"MirroredZeroes",
                 "mnusimmorigine",
                 {{"0", "0"}, {"2", "0"}, {"0", "2"}},
                 {},
                 {},
                 "\r\n 1) Disegno poligono di 3 vertici simmetrico rispetto O(0;0):"
                 "\r\n     V1(0;0)\r\n     V2(-2;0)\r\n     V3(0;-2)",
                 {{{0, 0}, {-2, 0}, {0, -2}}}},
        CopyCase{"Translated",
                 "mnutraslato",
                 quadrilateral,
                 {"2", "1"},
                 {std::begin(translationPrompts), std::end(translationPrompts)},
                 "\r\n 1) Disegno poligono di 4 vertici traslato T(2;1):"
                 "\r\n     V1(3;2)\r\n     V2(6;2)\r\n     V3(5;4)\r\n     V4(2,5;3,5)",
                 {{{3, 2}, {6, 2}, {5, 4}, {2.5, 3.5}}}},
        // The cosine of a quarter turn with pi = 3.14159 is about 1.3E-6: too small to list.
        CopyCase{"RototranslatedByAQuarterTurn",
                 "mnurototraslato",
                 triangle,
                 {"0", "0", "90"},
                 {std::begin(rotoPrompts), std::end(rotoPrompts)},
                 "\r\n 1) Disegno poligono di 3 vertici traslato T(0;0):"
                 "\r\n    e ruotato di angolo 90"
                 "\r\n     V1(0;1)\r\n     V2(0;2)\r\n     V3(-1;1)",
                 {{{0, 1}, {0, 2}, {-1, 1}}}},
        // With no turn, the vertices of the plain translation, and the angle's line.
        CopyCase{"RototranslatedWithNoTurn",
                 "mnurototraslato",
                 quadrilateral,
                 {"2", "1", "0"},
                 {std::begin(rotoPrompts), std::end(rotoPrompts)},
                 "\r\n 1) Disegno poligono di 4 vertici traslato T(2;1):"
                 "\r\n    e ruotato di angolo 0"
                 "\r\n     V1(3;2)\r\n     V2(6;2)\r\n     V3(5;4)\r\n     V4(2,5;3,5)",
                 {{{3, 2}, {6, 2}, {5, 4}, {2.5, 3.5}}}},
        CopyCase{"RototranslatedAndMoved",
                 "mnurototraslato",
                 triangle,
                 {"-1,5", "0,25", "180"},
                 {std::begin(rotoPrompts), std::end(rotoPrompts)},
                 "\r\n 1) Disegno poligono di 3 vertici traslato T(-1,5;0,25):"
                 "\r\n    e ruotato di angolo 180"
                 "\r\n     V1(-2,5;0,25)\r\n     V2(-3,5;0,25)\r\n     V3(-2,5;-0,75)",
                 {turned(triangle, 2, -1.5, 0.25)}},
        // Three copies moved by 1, 2 and 3 units along x; the typed polygon is not drawn.
        CopyCase{"ThreeTranslatedCopies",
                 "mnumultiplatra",
                 quadrilateral,
                 {"3", "1", "0"},
                 {figures, translationPrompts[0], translationPrompts[1]},
                 "\r\n 1) disegna traslazione multipla",
                 series(quadrilateral, 3, 0, 1, 0)},
        CopyCase{"TranslatedCopiesCountHalfToEven",
                 "mnumultiplatra",
                 triangle,
                 {"2,5", "0", "-1,5"},
                 {figures, translationPrompts[0], translationPrompts[1]},
                 "\r\n 1) disegna traslazione multipla",
                 series(triangle, 2, 0, 0, -1.5)},
        CopyCase{"NoTranslatedCopy",
                 "mnumultiplatra",
                 triangle,
                 {"0", "1", "1"},
                 {figures, translationPrompts[0], translationPrompts[1]},
                 "\r\n 1) disegna traslazione multipla",
                 {}},
        // Turned by 90, 180, 270 and 360 degrees: the last falls back on the typed polygon.
        CopyCase{"FourQuarterTurns",
                 "mnumultiplaroto",
                 quadrilateral,
                 {"4", "0", "0", "90"},
                 {figures, rotoPrompts[0], rotoPrompts[1], rotoPrompts[2]},
                 "\r\n 1) disegna poligono rototraslazione multipla",
                 series(quadrilateral, 4, 1, 0, 0)},
        // Copy 2 is turned by 180 degrees and moved by (2; 0), not by (1; 1): each copy is
        // made from the typed polygon, not from the copy before it.
        CopyCase{"TwoRototranslatedCopies",
                 "mnumultiplaroto",
                 triangle,
                 {"2", "1", "0", "90"},
                 {figures, rotoPrompts[0], rotoPrompts[1], rotoPrompts[2]},
                 "\r\n 1) disegna poligono rototraslazione multipla",
                 series(triangle, 2, 1, 1, 0)},
        CopyCase{"NoRototranslatedCopy",
                 "mnumultiplaroto",
                 triangle,
                 {"-2", "1", "1", "90"},
                 {figures, rotoPrompts[0], rotoPrompts[1], rotoPrompts[2]},
                 "\r\n 1) disegna poligono rototraslazione multipla",
                 {}}),
    byName);

TEST_F(PolygonsTest, ASymmetryAfterATranslationMirrorsTheTypedPolygon) {
    type(quadrilateral);
    win.answer({"2", "1", redAnswer, redAnswer});
    run("mnutraslato");
    run("mnusimmassex");
    const std::string t = tableAfterHeader();
    const std::string second = t.substr(t.find("\r\n 2)"));
    EXPECT_EQ(second, "\r\n 2) Disegno poligono di 4 vertici, simmetrico ripetto asse x:"
                      "\r\n     V1(1;-1)\r\n     V2(4;-1)\r\n     V3(3;-3)\r\n     V4(0,5;-2,5)");
    ASSERT_EQ(win.lines.size(), 8u);
    expectOutline({{1, -1}, {4, -1}, {3, -3}, {0.5, -2.5}}, 4);
}

// --- the exact positions -------------------------------------------------------------------

// The translation is held in single precision: one tenth is the float nearest to it, in the
// drawing; the table still shows it rounded to two decimals.
TEST_F(PolygonsTest, ATranslationIsHeldInSinglePrecision) {
    type(triangle);
    win.answer({"0,1", "-0,1", redAnswer});
    run("mnutraslato");
    EXPECT_EQ(tableAfterHeader(), "\r\n 1) Disegno poligono di 3 vertici traslato T(0,1;-0,1):"
                                  "\r\n     V1(1,1;-0,1)\r\n     V2(2,1;-0,1)\r\n     V3(1,1;0,9)");
    const double tenth = 0.1f;
    ASSERT_NE(tenth, 0.1);
    for (int k = 0; k < 3; ++k) {
        const double x = form.polygon.xvertice[k], y = form.polygon.yvertice[k];
        EXPECT_EQ(form.polygon.qxvertice[k], (tenth * form.scalax + form.xo) + x * form.scalax);
        EXPECT_EQ(form.polygon.qyvertice[k], (form.yo + tenth * form.scalay) - y * form.scalay);
    }
}

// Degrees become radians with the rounded pi = 3.14159: a quarter turn keeps its small cosine
// in the positions drawn.
TEST_F(PolygonsTest, ARotationTurnsByTheRoundedPi) {
    type(triangle);
    win.answer({"0", "0", "90", redAnswer});
    run("mnurototraslato");
    const double theta = 90 * 3.14159 / 180;
    ASSERT_GT(std::cos(theta), 1e-6);
    for (int k = 0; k < 3; ++k) {
        const double x = form.polygon.xvertice[k], y = form.polygon.yvertice[k];
        const double xr = std::cos(theta) * x - std::sin(theta) * y;
        const double yr = std::sin(theta) * x + std::cos(theta) * y;
        EXPECT_DOUBLE_EQ(form.polygon.qxvertice[k], form.xo + form.scalax * xr) << k;
        EXPECT_DOUBLE_EQ(form.polygon.qyvertice[k], form.yo - form.scalay * yr) << k;
    }
    // The first vertex, turned onto the y axis, stays a hair to its right.
    EXPECT_GT(form.polygon.qxvertice[0], form.xo);
}

// --- bad answers ---------------------------------------------------------------------------

struct BadCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers; // cancelled once they run out
    std::size_t asked;                // prompts asked before the end
};

class BadAnswer : public PolygonsTest, public ::testing::WithParamInterface<BadCase> {};

// A bad answer ends the command at its prompt, before the colour, without a word: nothing
// written, nothing counted, nothing drawn, the polygon as typed.
TEST_P(BadAnswer, EndsSilentlyAtItsPrompt) {
    const BadCase& c = GetParam();
    type(quadrilateral);
    answer(c.answers);
    run(c.command);
    EXPECT_EQ(win.prompts.size(), c.asked);
    for (const auto& p : win.prompts)
        EXPECT_NE(p.title, "Colore");
    EXPECT_TRUE(win.answers.empty());
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.beeps, 0);
    EXPECT_EQ(tableAfterHeader(), "");
    EXPECT_EQ(form.contatore, 0);
    EXPECT_TRUE(win.lines.empty());
    EXPECT_EQ(form.polygon.nvertici, 4);
    EXPECT_EQ(form.polygon.xvertice[3], 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, BadAnswer,
    ::testing::Values(
        BadCase{"TranslationCancelled", "mnutraslato", {}, 1},
        BadCase{"TranslationLetters", "mnutraslato", {"due"}, 1},
        BadCase{"TranslationBeyondSinglePrecision", "mnutraslato", {"1", "-1E39"}, 2},
        BadCase{"TranslationNoDouble", "mnutraslato", {"1E400"}, 1},
        // Ended before its header, not after it as when the answers waited for their use.
        BadCase{"RototranslationFirstLetters", "mnurototraslato", {"x"}, 1},
        BadCase{"RototranslationSecondCancelled", "mnurototraslato", {"1"}, 2},
        BadCase{"RototranslationAngleLetters", "mnurototraslato", {"1", "1", "novanta"}, 3},
        BadCase{"RototranslationAngleNoDouble", "mnurototraslato", {"1", "1", "-1E400"}, 3},
        BadCase{"CopiesCancelled", "mnumultiplatra", {}, 1},
        BadCase{"CopiesBeyondSixteenBits", "mnumultiplatra", {"32768"}, 1},
        BadCase{"CopiesBelowSixteenBits", "mnumultiplaroto", {"-32768,6"}, 1},
        BadCase{"CopiesLetters", "mnumultiplaroto", {"tre"}, 1},
        BadCase{"CopiesTranslationBeyondSinglePrecision", "mnumultiplatra", {"2", "4E38"}, 2},
        BadCase{"CopiesVerticalCancelled", "mnumultiplatra", {"2", "1"}, 3},
        BadCase{"TurnedCopiesVerticalLetters", "mnumultiplaroto", {"2", "1", "uno"}, 3},
        BadCase{"TurnedCopiesAngleBeyondSinglePrecision",
                "mnumultiplaroto",
                {"2", "1", "1", "1E39"},
                4}),
    byName);

} // namespace
} // namespace cg::test
