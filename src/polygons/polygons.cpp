/*
 * Takes a polygon's vertices from the user, then draws that polygon, its mirror images or a
 * translated copy. inputVerticesCmd fills the count and vertex arrays in f.polygon, which the
 * drawing commands read back, so it has to come first. Each drawing command settles the colour,
 * reports its input through gave, writes a header and one row per vertex, then draws. World
 * coordinates become twips just before outline, while f.built receives the world values. Copies
 * are worked out from the typed vertices without changing them, so one copy never builds on
 * another.
 */
#include "polygons/polygons.h"

#include "frame/conversions.h"
#include "frame/numbers.h"
#include "frame/prompts.h"
#include "polygons/shared.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace cg {

namespace polygons {

// Returns n unchanged so that the check can sit inside a loop condition: a bad count throws on the
// first test, before the body has indexed an array.
int checkedCount(int n) {
    if (n < 1 || n > Polygon::most) throw Failure{};
    return n;
}

int typedCount(const Form1& f) {
    return checkedCount(f.polygon.nvertici);
}

// Each answer is parsed once, then narrowed as as[k] says, and kept as a double whatever its kind.
// as needs an entry for every prompt, since it is indexed without a check. typed, when given,
// receives the answers as text, not the narrowed values.
std::vector<double> askNumbers(Form1& f, std::span<const Prompt> prompts, std::span<const As> as,
                               std::vector<std::string>* typed) {
    std::vector<double> values(prompts.size());
    std::vector<std::string> answers =
        askAll(f, prompts, [&](std::size_t k, const std::string& answer) {
            const double v = num(answer).v();
            switch (as[k]) {
            case As::Double:
                values[k] = v;
                break;
            case As::Single:
                values[k] = toSingle(v);
                break;
            case As::Integer16:
                values[k] = toInteger16(v);
                break;
            }
            return false;
        });
    if (typed) *typed = std::move(answers);
    return values;
}

// The vertices follow the command's own answers as x, y pairs: two typed shifts and a triangle
// give 2 + 6 = 8 texts.
void gaveWithVertices(Form1& f, std::string solver, std::vector<std::string> answers, int n) {
    const Polygon& p = f.polygon;
    for (int k = 0; k < checkedCount(n); ++k) {
        answers.push_back(exactText(p.xvertice[k]));
        answers.push_back(exactText(p.yvertice[k]));
    }
    f.gave(std::move(solver), std::move(answers));
}

void translatedHeader(Form1& f, int n, double dx, double dy) {
    entry(f, {") Disegno poligono di ", cambia(n), " vertici traslato T(", cambia(dx), ";",
              cambia(dy), "):"});
}

void vertexLine(Form1& f, int k, double x, double y) {
    entryLine(f, {"     V", cambia(k), "(", cambia(x), ";", cambia(y), ")"});
}

namespace {

// Keeps the n twip positions as the figure last drawn and draws its outline: n lines, the
// closing one last, from the first vertex towards the last.
void outline(Form1& f, int n, const Vertices& X, const Vertices& Y, Colour colore) {
    // Must precede the copies, which would otherwise run past the arrays for a count above the
    // limit.
    checkedCount(n);
    Polygon& p = f.polygon;
    std::copy_n(X.begin(), n, p.qxvertice.begin());
    std::copy_n(Y.begin(), n, p.qyvertice.begin());
    f.win.setLineWidth(1);
    // With n = 3 this draws 0-1 and 1-2, and the line after the loop draws 0-2. With n = 1 the
    // loop is skipped and the closing line shrinks to a point.
    for (int k = 0; k + 1 < n; ++k)
        f.line(p.qxvertice[k], p.qyvertice[k], p.qxvertice[k + 1], p.qyvertice[k + 1], colore);
    f.line(p.qxvertice[0], p.qyvertice[0], p.qxvertice[n - 1], p.qyvertice[n - 1], colore);
}

} // namespace

// Ordinates are subtracted because twips grow downwards. With xo = 3000, scalax = 500 and tx = 2,
// shiftX is 4000 and a vertex at x = 1 lands on 4500. The figure is also handed to f.built here,
// so callers must not do that again.
void translatedOutline(Form1& f, int n, double tx, double ty, Colour colore) {
    const Polygon& p = f.polygon;
    // The translation's own twips first, then the vertex's.
    const Num shiftX = f.xo + Num(tx) * f.scalax, shiftY = f.yo - Num(ty) * f.scalay;
    Vertices X{}, Y{};
    for (int k = 0; k < checkedCount(n); ++k) {
        X[k] = (shiftX + Num(p.xvertice[k]) * f.scalax).v();
        Y[k] = (shiftY - Num(p.yvertice[k]) * f.scalay).v();
    }
    outline(f, n, X, Y, colore);
    builtOutline(f, Figure::Kind::Copy, n, p.xvertice, p.yvertice, colore, tx, ty);
}

// Flattens the vertices to x, y, x, y in world units, with the shift added. n is not checked here:
// callers pass a count that has already been through checkedCount.
void builtOutline(Form1& f, Figure::Kind kind, int n, const Vertices& x, const Vertices& y,
                  Colour colore, double dx, double dy) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k) {
        values.push_back(x[k] + dx);
        values.push_back(y[k] + dy);
    }
    f.built(kind, std::move(values), colore);
}

} // namespace polygons

using namespace polygons;

// Only draws and keeps the twips; a caller that wants the figure passed to f.built calls
// builtOutline itself, as drawMirrored does.
void tracciapoligono(Form1& f, int n, const Vertices& x, const Vertices& y, Colour colore) {
    Vertices X{}, Y{};
    for (int k = 0; k < checkedCount(n); ++k) {
        X[k] = (Num(x[k]) * f.scalax + f.xo).v();
        Y[k] = (f.yo - Num(y[k]) * f.scalay).v();
    }
    outline(f, n, X, Y, colore);
}

void inputVerticesCmd(Form1& f) {
    const std::int16_t n = toInteger16(num(chiedi(f, "numero dei verici=", "Numero vertici")).v());
    // Leaves quietly, with any earlier polygon intact. A single vertex is refused here although
    // checkedCount would accept it.
    if (n < 2) return;
    // A count above ten still asks the ten vertices there is room for, then ends.
    const int asked = std::min<int>(n, Polygon::most);
    std::vector<std::string> texts, titles;
    for (int k = 1; k <= asked; ++k) {
        // The number's text starts with a blank: two blanks before it in prompt and title.
        const std::string s = strText(k);
        texts.push_back("ascissa del " + s + "° punto=");
        texts.push_back("ordinata del " + s + "° punto=");
        titles.push_back("punto " + s);
    }
    // Built only after texts and titles have stopped growing, because growth can move their
    // strings. Two prompts share a title: i = 2 and i = 3 both take titles[1].
    std::vector<Prompt> prompts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        prompts.push_back({texts[i], titles[i / 2]});
    const std::vector<As> as(prompts.size(), As::Double);
    // Read aside: the stored polygon changes only when a whole one has been typed.
    const std::vector<double> v = askNumbers(f, prompts, as);
    if (n > Polygon::most) return;

    Polygon& p = f.polygon;
    p.nvertici = n;
    for (int k = 0; k < n; ++k) {
        // Answers arrive abscissa first, so the third vertex (k = 2) comes from v[4] and v[5].
        p.xvertice[k] = v[2 * k];
        p.yvertice[k] = v[2 * k + 1];
    }
    for (std::string_view item :
         {"mnudisegnapoligono", "mnusimmassex", "mnusimmassey", "mnusimmorigine", "mnutraslato",
          "mnurototraslato", "mnumultiplatra", "mnumultiplaroto"})
        f.win.setEnabled(item, true);
}

namespace {

// The typed polygon and its three mirror images differ only in these.
struct Mirror {
    std::string_view solver;
    std::string_view ending; // of the header line
    double sx, sy;           // the signs of the abscissas and ordinates
};

// The count is checked first, so a bad one fails before the colour is settled or anything is
// written.
void drawMirrored(Form1& f, const Mirror& m) {
    const int n = typedCount(f);
    f.colorefig = color(f);
    gaveWithVertices(f, std::string(m.solver), {}, n);
    entry(f, {") Disegno poligono di ", cambia(n), m.ending});
    const Polygon& p = f.polygon;
    Vertices x{}, y{};
    for (int k = 0; k < n; ++k) {
        // With sx = 1 and sy = -1 the vertex (2;3) becomes (2;-3). The results go to local arrays,
        // leaving the typed polygon as it was.
        x[k] = m.sx * p.xvertice[k];
        y[k] = m.sy * p.yvertice[k];
        vertexLine(f, k + 1, x[k], y[k]);
    }
    tracciapoligono(f, n, x, y, f.colorefig);
    // Both signs positive means the typed polygon itself; any other pair is recorded as a copy.
    const bool itself = m.sx == 1 && m.sy == 1;
    builtOutline(f, itself ? Figure::Kind::Polygon : Figure::Kind::Copy, n, x, y, f.colorefig);
}

} // namespace

void drawPolygonCmd(Form1& f) {
    drawMirrored(f, {.solver = "polygons.draw", .ending = " vertici:", .sx = 1, .sy = 1});
}

void mirrorXAxisCmd(Form1& f) {
    drawMirrored(f, {.solver = "polygons.mirrorX",
                     .ending = " vertici, simmetrico ripetto asse x:",
                     .sx = 1,
                     .sy = -1});
}

void mirrorYAxisCmd(Form1& f) {
    drawMirrored(f, {.solver = "polygons.mirrorY",
                     .ending = " vertici, simmetrico rispetto asse y:",
                     .sx = -1,
                     .sy = 1});
}

void mirrorOriginCmd(Form1& f) {
    drawMirrored(f, {.solver = "polygons.mirrorOrigin",
                     .ending = " vertici simmetrico rispetto O(0;0):",
                     .sx = -1,
                     .sy = -1});
}

// The rows add the shift in world units, while translatedOutline applies it in twips and starts
// again from the stored vertices, so it must be given the unshifted polygon's shift, not the sums.
void translatedCmd(Form1& f) {
    const int n = typedCount(f);
    static constexpr std::string_view title = "traslazione";
    // Held in single precision, for the table as for the drawing.
    std::vector<std::string> typed;
    const auto [dx, dy] =
        askNumbers(f,
                   {{.prompt = "traslazione orizzontale=", .title = title, .atDefaultPlace = true},
                    {.prompt = "traslazione verticale", .title = title, .atDefaultPlace = true}},
                   {As::Single, As::Single}, &typed);
    f.colorefig = color(f);
    gaveWithVertices(f, "polygons.translated", std::move(typed), n);
    translatedHeader(f, n, dx, dy);
    const Polygon& p = f.polygon;
    for (int k = 0; k < n; ++k)
        vertexLine(f, k + 1, (Num(dx) + p.xvertice[k]).v(), (Num(dy) + p.yvertice[k]).v());
    translatedOutline(f, n, dx, dy, f.colorefig);
}

} // namespace cg
