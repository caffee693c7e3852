// "Conica di equazione generale" and "Conica per 5 punti": the entry, what is drawn, and the
// equations that stand for no figure.
#include "support/command_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cg::test {
namespace {

using test::PrintTo;
using Kinds = std::vector<Figure::Kind>;
using enum Figure::Kind;

// One run of a command, from typed answers to results. The answers are given in the order of the
// prompts: the six coefficients from a to f for "mnuconica1", or the x and y of five points for
// "mnuconica2". A case that draws nothing has no colour at the end.
struct ConicCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers; // the colour last
    // The whole text added below the table's header, compared character by character, so a change
    // of wording, spacing or rounding shows up here.
    std::string entry;
    // In order of drawing. For a hyperbola that is the curve, the centre, two foci, then four
    // lines for the asymptotes and directrices; its vertices are written in the entry but add no
    // points.
    Kinds built; // with every question answered Yes
};

// CommandTest brings the form, the scripted window and the helpers; the second base adds the
// parameter that TEST_P needs.
class ConicCommands : public CommandTest, public ::testing::WithParamInterface<ConicCase> {};

TEST_P(ConicCommands, WriteTheClassifiedEntryAndDrawWhatItIs) {
    const ConicCase& p = GetParam();
    answer(p.answers);
    // Four is the number of questions a hyperbola asks: centre, foci, asymptotes, directrices.
    // Other conics have fewer extras, and replies left over are not checked.
    win.yesNo.assign(4, true);
    run(p.command);
    EXPECT_TRUE(win.warnings.empty());
    EXPECT_EQ(win.unanswered, 0);
    // Compared before the figures, so that a wrong classification is seen in its own words first.
    EXPECT_EQ(tableAfterHeader(), p.entry);
    Kinds built;
    for (const Figure& figure : form.figures)
        built.push_back(figure.kind);
    // Kinds and order both count: a figure too many, one missing or two exchanged make the vectors
    // differ.
    EXPECT_EQ(built, p.built);
    // The near-degenerate cases have semi-axes down to 1E-150 and a determinant too small for a
    // double, where a careless division or square would give an infinity or a NaN.
    EXPECT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
    // The colour is asked only where something is drawn.
    EXPECT_EQ(win.prompts.back().title == "Colore", !p.built.empty());
}

// Terms are written plainly, zeros included and signs unmerged, as in "+-6xy"; numbers have a
// decimal comma and two decimals at most, except tiny ones, which keep their digits and exponent.
// EllipseTurned can be checked by hand: b² - 4ac = 36 - 100 = -64, and det = -8·(25 - 9) = -128.
// With a = 2 and b = 1, c = √3, so a focus lies at 1,73 along the 45° axis, at (1,22;1,22), and e
// = 1,73/2 = 0,87. In FivePointsOfACircle "0,6" and "0,8" must be taken as exact decimals to give
// whole coefficients.
INSTANTIATE_TEST_SUITE_P(
    Conics, ConicCommands,
    ::testing::Values(
        ConicCase{"Circle",
                  "mnuconica1",
                  {"1", "0", "1", "0", "0", "-4", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+1y^2+0x+0y+-4=0"
                  "\r\n     b^2-4ac=-4; det=-4: circonferenza"
                  "\r\n     centro C(0;0), rotazione 0°\r\n     raggio r=2"
                  "\r\n     eccentricità e=0\r\n     equazione canonica X^2+Y^2=4",
                  {Conic, Point}},
        ConicCase{"EllipseTurned",
                  "mnuconica1",
                  {"5", "-6", "5", "0", "0", "-8", redAnswer},
                  "\r\n 1) conica 5x^2+-6xy+5y^2+0x+0y+-8=0"
                  "\r\n     b^2-4ac=-64; det=-128: ellisse"
                  "\r\n     centro C(0;0), rotazione 45°\r\n     semiassi a=2; b=1"
                  "\r\n     fuochi F1(1,22;1,22), F2(-1,22;-1,22)"
                  "\r\n     vertici V1(1,41;1,41), V2(-1,41;-1,41), V3(-0,71;0,71), V4(0,71;-0,71)"
                  "\r\n     direttrici: y=-1x+3,27 e y=-1x+-3,27"
                  "\r\n     eccentricità e=0,87\r\n     equazione canonica X^2/4+Y^2/1=1",
                  {Conic, Point, Point, Point, Line, Line}},
        ConicCase{"HyperbolaMoved",
                  "mnuconica1",
                  {"1", "0", "-1", "-2", "2", "-1", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+-1y^2+-2x+2y+-1=0"
                  "\r\n     b^2-4ac=4; det=1: iperbole equilatera"
                  "\r\n     centro C(1;1), rotazione 0°\r\n     semiassi a=1; b=1"
                  "\r\n     fuochi F1(-0,41;1), F2(2,41;1)\r\n     vertici V1(0;1), V2(2;1)"
                  "\r\n     direttrici: x=0,29 e x=1,71\r\n     asintoti: y=-1x+2 e y=1x+0"
                  "\r\n     eccentricità e=1,41\r\n     equazione canonica X^2/1-Y^2/1=1",
                  {Conic, Point, Point, Point, Line, Line, Line, Line}},
        ConicCase{"ParabolaTurned",
                  "mnuconica1",
                  {"1", "2", "1", "-8", "8", "0", redAnswer},
                  "\r\n 1) conica 1x^2+2xy+1y^2+-8x+8y+0=0"
                  "\r\n     b^2-4ac=0; det=-64: parabola"
                  "\r\n     vertice V(0;0), rotazione -45°\r\n     fuoco F(1;-1)"
                  "\r\n     direttrice: y=1x+2\r\n     asse: y=-1x+0"
                  "\r\n     eccentricità e=1\r\n     equazione canonica Y^2=5,66X",
                  {Conic, Point, Point, Line}},
        ConicCase{"IncidentLines",
                  "mnuconica1",
                  {"1", "0", "-1", "0", "0", "0", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+-1y^2+0x+0y+0=0"
                  "\r\n     b^2-4ac=4; det=0: conica degenere: due rette incidenti"
                  "\r\n     retta y=1x+0\r\n     retta y=-1x+0",
                  {Line, Line}},
        ConicCase{"ParallelLines",
                  "mnuconica1",
                  {"1", "0", "0", "0", "0", "-1", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+0y^2+0x+0y+-1=0"
                  "\r\n     b^2-4ac=0; det=0: conica degenere: due rette parallele"
                  "\r\n     retta x=-1\r\n     retta x=1",
                  {Line, Line}},
        ConicCase{"CoincidentLines",
                  "mnuconica1",
                  {"1", "-2", "1", "0", "0", "0", redAnswer},
                  "\r\n 1) conica 1x^2+-2xy+1y^2+0x+0y+0=0"
                  "\r\n     b^2-4ac=0; det=0: conica degenere: due rette coincidenti"
                  "\r\n     retta y=1x+0",
                  {Line}},
        ConicCase{"OnePoint",
                  "mnuconica1",
                  {"1", "0", "1", "-2", "0", "1", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+1y^2+-2x+0y+1=0"
                  "\r\n     b^2-4ac=-4; det=0: conica degenere: un solo punto"
                  "\r\n     punto P(1;0)",
                  {Point}},
        ConicCase{"NoRealPointsWrittenNothingDrawn",
                  "mnuconica1",
                  {"1", "0", "1", "0", "0", "1"},
                  "\r\n 1) conica 1x^2+0xy+1y^2+0x+0y+1=0"
                  "\r\n     b^2-4ac=-4; det=1: nessun punto reale",
                  {}},
        ConicCase{"FirstDegreeALine",
                  "mnuconica1",
                  {"0", "0", "0", "1", "1", "-1", redAnswer},
                  "\r\n 1) conica 0x^2+0xy+0y^2+1x+1y+-1=0"
                  "\r\n     equazione di primo grado: una retta: y=-1x+1",
                  {Line}},
        // The determinant is 1E-300, not 0: a hyperbola a hair wide, not two lines.
        ConicCase{"NearlyTwoLines",
                  "mnuconica1",
                  {"1", "0", "-1", "0", "0", "1E-300", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+-1y^2+0x+0y+1E-300=0"
                  "\r\n     b^2-4ac=4; det=-1E-300: iperbole equilatera"
                  "\r\n     centro C(0;0), rotazione 90°\r\n     semiassi a=1E-150; b=1E-150"
                  "\r\n     fuochi F1(0;-1,4142135623731E-150), F2(0;1,4142135623731E-150)"
                  "\r\n     vertici V1(0;-1E-150), V2(0;1E-150)"
                  "\r\n     direttrici: y=0x+-7,07106781186547E-151 e y=0x+7,07106781186547E-151"
                  "\r\n     asintoti: y=1x+0 e y=-1x+0"
                  "\r\n     eccentricità e=1,41\r\n     equazione canonica X^2/1E-300-Y^2/1E-300=1",
                  {Conic, Point, Point, Point, Line, Line, Line, Line}},
        // Its determinant, -(1E-300)²/4, is no double at all.
        ConicCase{"NearlyParallelLines",
                  "mnuconica1",
                  {"1", "0", "0", "0", "1E-300", "0", redAnswer},
                  "\r\n 1) conica 1x^2+0xy+0y^2+0x+1E-300y+0=0"
                  "\r\n     b^2-4ac=0; det=un numero negativo oltre i double: parabola"
                  "\r\n     vertice V(0;0), rotazione -90°\r\n     fuoco F(0;-2,5E-301)"
                  "\r\n     direttrice: y=0x+2,5E-301\r\n     asse: x=0"
                  "\r\n     eccentricità e=1\r\n     equazione canonica Y^2=1E-300X",
                  {Conic, Point, Point, Line}},
        ConicCase{"FivePointsOfACircle",
                  "mnuconica2",
                  {"1", "0", "0", "1", "-1", "0", "0", "-1", "0,6", "0,8", redAnswer},
                  "\r\n 1) conica per A(1;0), B(0;1), C(-1;0), D(0;-1), E(0,6;0,8)"
                  "\r\n     1x^2+0xy+1y^2+0x+0y+-1=0"
                  "\r\n     b^2-4ac=-4; det=-1: circonferenza"
                  "\r\n     centro C(0;0), rotazione 0°\r\n     raggio r=1"
                  "\r\n     eccentricità e=0\r\n     equazione canonica X^2+Y^2=1",
                  {Conic, Point}},
        // Three on a line leave one conic, a pair of lines.
        ConicCase{"FivePointsThreeOnALine",
                  "mnuconica2",
                  {"0", "0", "1", "0", "2", "0", "0", "1", "1", "1", redAnswer},
                  "\r\n 1) conica per A(0;0), B(1;0), C(2;0), D(0;1), E(1;1)"
                  "\r\n     0x^2+0xy+1y^2+0x+-1y+0=0"
                  "\r\n     b^2-4ac=0; det=0: conica degenere: due rette parallele"
                  "\r\n     retta y=0x+0\r\n     retta y=0x+1",
                  {Line, Line}}),
    byName);

// A run that ends in a warning instead of an entry. The answers stop where the command is expected
// to give up, so none of them includes a colour.
struct NoticeCase {
    const char* name;
    const char* command;
    std::vector<std::string> answers;
    std::string notice;
};

class ConicNotices : public CommandTest, public ::testing::WithParamInterface<NoticeCase> {};

// An equation that holds everywhere or nowhere for want of any x or y is refused here, unlike x² +
// y² + 1 = 0 above, which has no real points but is still classified and written in the table.
TEST_P(ConicNotices, EndWithTheNoticeNothingWrittenNothingDrawn) {
    const NoticeCase& p = GetParam();
    answer(p.answers);
    run(p.command);
    expectEndedWithOneWarning("");
    // The notice tells the user which fault was found, so each case names its exact text and not
    // merely that there was a warning.
    EXPECT_EQ(win.warnings[0].prompt, p.notice);
    EXPECT_TRUE(win.lines.empty());
    EXPECT_TRUE(form.figures.empty());
}

// The runner's usual text for bad data, as opposed to the two notices that explain why five points
// fix no conic.
const std::string datiErrati = "Sono stati immessi dati errati";

// EveryPoint is 0 = 0 and NoPoint is 3 = 0. TwoPointsEqual repeats (0;0) as first and fourth
// point; FourOnALine has only (5;0) off the line y = x. The last case uses the same four aligned
// points but leaves the y of the third empty, and the usual text is expected: an answer that is no
// number ends the command before the position of the points is judged.
INSTANTIATE_TEST_SUITE_P(
    Conics, ConicNotices,
    ::testing::Values(
        NoticeCase{"EveryPoint", "mnuconica1", {"0", "0", "0", "0", "0", "0"}, datiErrati},
        NoticeCase{"NoPoint", "mnuconica1", {"0", "0", "0", "0", "0", "3"}, datiErrati},
        NoticeCase{"NoNumber", "mnuconica1", {"1", "0", "x", "0", "0", "3"}, datiErrati},
        NoticeCase{"EmptyFirst", "mnuconica1", {""}, datiErrati},
        NoticeCase{"TwoPointsEqual",
                   "mnuconica2",
                   {"0", "0", "1", "2", "3", "1", "0", "0", "5", "7"},
                   "Due dei cinque punti coincidono: la conica è indeterminata"},
        NoticeCase{"FourOnALine",
                   "mnuconica2",
                   {"0", "0", "1", "1", "5", "0", "2", "2", "3", "3"},
                   "Quattro dei cinque punti sono allineati: la conica è indeterminata"},
        NoticeCase{"APointThatIsNoNumber",
                   "mnuconica2",
                   {"0", "0", "1", "1", "5", "", "2", "2", "3", "3"},
                   datiErrati}),
    byName);

// Yes to each question in turn: the centre, the foci, the asymptotes, the directrices.
TEST_F(CommandTest, ConicQuestionsAfterTheCurveAndTheAxes) {
    // An equilateral hyperbola with centre (1;1), chosen because it has centre, foci, asymptotes
    // and directrices and so brings up each of the questions.
    answer({"1", "0", "-1", "-2", "2", "-1", redAnswer});
    // No to each: the questions must still come one by one, since a refusal of one extra does not
    // skip the next.
    win.yesNo.assign(4, false);
    run("mnuconica1");
    std::vector<std::string> asked;
    for (const RecordedBox& q : win.questions)
        asked.push_back(q.prompt);
    // The order is part of the check. The replies carry no names, so a script of mixed Yes and No
    // would fall on the wrong extras if two questions changed places.
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "Vuoi disegnare anche il centro ?", "Vuoi disegnare anche i fuochi ?",
                         "Vuoi disegnare gli asintoti ?", "Vuoi disegnare le direttrici ?"}));
    // The curve at width 1, then the axes and the frame at width 2, and nothing after.
    ASSERT_GE(win.lines.size(), 6u);
    // Looks at the last six lines, those of the axes and the frame. The assertion before it
    // matters because size() is unsigned: with fewer than six lines the subtraction would wrap
    // round to a huge index.
    for (std::size_t k = win.lines.size() - 6; k < win.lines.size(); ++k)
        EXPECT_EQ(win.lines[k].width, 2);
    // With each extra refused, the curve alone is kept among the figures.
    EXPECT_EQ(form.figures.size(), 1u);
    // The figure keeps the six coefficients as typed, from a to f, and not the centre and axes
    // worked out from them.
    EXPECT_EQ(form.figures[0].values, (std::vector<double>{1, 0, -1, -2, 2, -1}));
}

} // namespace
} // namespace cg::test
