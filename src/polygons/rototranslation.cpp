#include "frame/numbers.h"
#include "frame/prompts.h"
#include "polygons/polygons.h"
#include "polygons/shared.h"

#include <string>
#include <string_view>
#include <vector>

namespace cg {

using namespace polygons;

namespace {

// The program's own rounded value, not the full constant: a quarter turn keeps a cosine of
// about 1.3E-6, too small to show in the table.
constexpr double pi = 3.14159;

Num radians(Num degrees) {
    return degrees * pi / 180;
}

// The typed polygon turned about the origin by theta (radians, counter-clockwise) and then
// moved by (tx; ty), world units.
struct Image {
    Vertices x{}, y{};
};

Image rototranslated(const Form1& f, int n, Num theta, Num tx, Num ty) {
    const Polygon& p = f.polygon;
    const Num c = cos(theta), s = sin(theta);
    Image image;
    for (int k = 0; k < checkedCount(n); ++k) {
        const Num x = p.xvertice[k], y = p.yvertice[k];
        image.x[k] = ((tx + c * x) - s * y).v();
        image.y[k] = ((ty + s * x) + c * y).v();
    }
    return image;
}

constexpr std::string_view figureCount = "numero figure=", multipleTitle = "traslazione multipla";
constexpr std::string_view horizontal = "traslazione orizzontale=";
constexpr std::string_view angleOfTurn = "angolo (in gradi) di rotazione=";
// "rootraslazione", without the first t, is the title of every prompt after the first.
constexpr std::string_view rotoTitle = "rototraslazione", rotoTitleAfter = "rootraslazione";

} // namespace

void rototranslatedCmd(Form1& f) {
    const int n = typedCount(f);
    // All three converted before anything is written: a bad one ends the command at its prompt.
    std::vector<std::string> typed;
    const auto [dx, dy, angle] = askNumbers(
        f,
        {{.prompt = horizontal, .title = rotoTitle, .atDefaultPlace = true},
         {.prompt = "traslazione verticale=", .title = rotoTitleAfter, .atDefaultPlace = true},
         {.prompt = angleOfTurn, .title = rotoTitleAfter, .atDefaultPlace = true}},
        {As::Double, As::Double, As::Double}, &typed);
    f.colorefig = color(f);
    gaveWithVertices(f, "polygons.rototranslated", std::move(typed), n);
    translatedHeader(f, n, dx, dy);
    entryLine(f, {"    e ruotato di angolo ", cambia(angle)});
    const Image image = rototranslated(f, n, radians(angle), dx, dy);
    for (int k = 0; k < n; ++k)
        vertexLine(f, k + 1, image.x[k], image.y[k]);
    tracciapoligono(f, n, image.x, image.y, f.colorefig);
    builtOutline(f, Figure::Kind::Copy, n, image.x, image.y, f.colorefig);
}

void multipleTranslationCmd(Form1& f) {
    const int n = typedCount(f);
    static constexpr std::string_view title = "traslazione";
    std::vector<std::string> typed;
    const auto [copies, dx, dy] =
        askNumbers(f,
                   {{.prompt = figureCount, .title = multipleTitle, .atDefaultPlace = true},
                    {.prompt = horizontal, .title = title, .atDefaultPlace = true},
                    {.prompt = "traslazione verticale", .title = title, .atDefaultPlace = true}},
                   {As::Integer16, As::Single, As::Single}, &typed);
    f.colorefig = color(f);
    gaveWithVertices(f, "polygons.multipleTranslation", std::move(typed), n);
    entry(f, {") disegna traslazione multipla"});
    for (int j = 1; j <= copies; ++j)
        translatedOutline(f, n, j * dx, j * dy, f.colorefig);
}

void multipleRototranslationCmd(Form1& f) {
    const int n = typedCount(f);
    std::vector<std::string> typed;
    const auto [copies, dx, dy, angle] = askNumbers(
        f,
        {{.prompt = figureCount, .title = multipleTitle, .atDefaultPlace = true},
         {.prompt = horizontal, .title = rotoTitle, .atDefaultPlace = true},
         {.prompt = "traslazione verticale=", .title = rotoTitleAfter, .atDefaultPlace = true},
         {.prompt = angleOfTurn, .title = rotoTitleAfter, .atDefaultPlace = true}},
        {As::Integer16, As::Single, As::Single, As::Single}, &typed);
    f.colorefig = color(f);
    gaveWithVertices(f, "polygons.multipleRototranslation", std::move(typed), n);
    entry(f, {") disegna poligono rototraslazione multipla"});
    // Each copy from the typed polygon, with j times the angle and j times the translation.
    for (int j = 1; j <= copies; ++j) {
        const Num theta = j * (Num(angle) * pi) / 180;
        const Image image = rototranslated(f, n, theta, j * dx, j * dy);
        tracciapoligono(f, n, image.x, image.y, f.colorefig);
        builtOutline(f, Figure::Kind::Copy, n, image.x, image.y, f.colorefig);
    }
}

} // namespace cg
