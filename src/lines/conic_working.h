// What the worked solutions of the ellipses and the hyperbolas share once the semiaxes are
// known: the conic's relations, its focal distance, foci, vertices, eccentricity,
// directrices, asymptotes and equations, worked out exactly and written in the textbook's
// order.
#pragma once

#include "exact/working.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace cg::lines {

using exact::ex;

enum class Conic { Ellipse, Hyperbola };

// A conic with axes parallel to the coordinate axes: the centre and the semiaxes along x (a)
// and along y (b), as the command has them, a typed one perhaps negative.
struct AxisConic {
    Conic kind;
    ex xc = 0, yc = 0, a = 0, b = 0;
    bool transverseAlongX = true;   // of a hyperbola: a is the transverse semiaxis
    bool asymptotesWritten = false; // of a hyperbola: the table has their lines
};

// The sign of an exact value: exactly for rationals, from its decimal when it holds a root.
int signOf(const ex& v);
// The value in simplest form, laid out; and the same as a factor of a product.
exact::Text shown(const ex& v);
exact::Text shownFactor(const ex& v);
// The same under a fraction bar: a product with a root bracketed, "9/(2√5)".
exact::Text shownDenominator(const ex& v);
// The square root of the value: "√16", "√(9/4)".
exact::Text rootOf(const ex& v);
// "worked = value", the value in simplest form, or the worked text alone where it already is.
exact::Text thenEquals(const exact::Text& worked, const ex& v);

// The centre as typed, the first two answers of every conic command, under "Dati".
struct Centre {
    ex x, y;
};
Centre givenCentre(exact::Working& w, std::span<const std::string> texts);

// The relations of the conic under "Formule": its canonical equation and, for each place of
// the foci, the focal distance, foci, vertices, eccentricity and directrices (and the
// asymptotes of a hyperbola).
void conicFormulas(exact::Working& w, const AxisConic& k);

// The offsets of a point from the centre, under "Sostituzione": "xA − xC = 1;  yA − yC = 3".
struct Offset {
    ex dx, dy;
};
Offset pointOffset(exact::Working& w, const Centre& c, const ex& xa, const ex& ya);
// The same of two points, written "dx₁ = 3;  dy₁ = 0;  dx₂ = 0;  dy₂ = 2".
std::array<Offset, 2> twoPointOffsets(exact::Working& w, const Centre& c, const ex& x1,
                                      const ex& y1, const ex& x2, const ex& y2);

// What the steps found, for the results.
struct ConicFound {
    AxisConic k;
    ex p = 0, q = 0; // the semiaxes as lengths: p on the foci's axis, q across it
    bool fociAlongX = true;
    ex c = 0; // the focal distance
    ex e = 0; // the eccentricity, when there is one
    bool hasEccentricity = false;
    ex directrix = 0; // the directrices' distance from the centre, p²/c
    bool hasDirectrices = false;
    bool hasEquation = false;   // no semiaxis is 0
    bool hasAsymptotes = false; // a hyperbola
    ex m = 0;                   // the first asymptote's slope, b/a with the signs typed
};

// The steps under "Calcolo": the semiaxes as lengths, the focal distance, the eccentricity
// and the directrices' distance, each degenerate case said in words. A hyperbola whose
// non-transverse semiaxis is 0 is refused, as its plotter divides by it; so is one whose a is
// 0 when its asymptotes were asked for.
ConicFound conicSteps(exact::Working& w, const AxisConic& k);

// The results under "Risultato" after the command's own: the focal distance (with the table's
// text `focalLabel`, none when empty), the canonical and expanded equations, foci, vertices,
// eccentricity, directrices, asymptotes (with their table texts); then the figure built.
void conicResults(exact::Working& w, const ConicFound& found, std::string_view focalLabel);

// A value the command worked out itself, a semiaxis, with its text in the table ("semiasse b=").
struct Found {
    exact::Text name;
    ex value;
    std::string_view label;
};

// The whole of the conic once its semiaxes are known: its steps, then the command's own values,
// then the conic's results and the figure built.
void conicWorking(exact::Working& w, const AxisConic& k, std::initializer_list<Found> own,
                  std::string_view focalLabel);

// The conic through a point with one semiaxis given: the other found from its square (written
// "b = √12 = 2√3"), then the whole of the conic, the found semiaxis first with its table text.
void withFoundSemiaxis(exact::Working& w, AxisConic k, bool foundIsA, const ex& square,
                       std::string_view focalLabel);

// The ellipses and hyperbolas from the focal distance c and the directrix distance d, the
// answers (centre, c, d) as typed, then a hyperbola's answer to the asymptotes, the foci along x
// or along y: a² = c·d on the foci's axis, the
// other semiaxis from c² = a² ∓ b².
void fociAndDirectricesWorking(exact::Working& w, std::span<const std::string> texts, Conic kind,
                               bool alongX, std::string_view focalLabel);

} // namespace cg::lines
