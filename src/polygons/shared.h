// The pieces the polygon commands share; not for other subsystems.
#pragma once

#include "frame/prompt_list.h"
#include "polygons/polygons.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace cg::polygons {

using Vertices = Polygon::Vertices;

// A vertex count n, failing when it is outside 1 to 10: no vertex beyond the ten is read.
int checkedCount(int n);

// The stored vertex count; before a whole polygon has been typed there is none, and the
// command fails before it asks or reads anything.
int typedCount(const Form1& f);

// How an answer is held once converted.
enum class As { Double, Single, Integer16 };

// Asks the prompts in order, each converted as soon as it is answered: an empty answer, one
// that is no number, or one out of range for its type ends the command at its prompt. The
// answers as typed go to `typed`, when given.
std::vector<double> askNumbers(Form1& f, std::span<const Prompt> prompts, std::span<const As> as,
                               std::vector<std::string>* typed = nullptr);

template <std::size_t N>
std::array<double, N> askNumbers(Form1& f, const Prompt (&prompts)[N], const As (&as)[N],
                                 std::vector<std::string>* typed = nullptr) {
    const std::vector<double> v = askNumbers(f, std::span<const Prompt>(prompts, N), as, typed);
    std::array<double, N> out{};
    for (std::size_t k = 0; k < N; ++k)
        out[k] = v[k];
    return out;
}

// Records what the command works from: its answers as typed, then the n stored vertices,
// whose typed texts are gone, each as the shortest text of its double.
void gaveWithVertices(Form1& f, std::string solver, std::vector<std::string> answers, int n);

// The first line of a translated copy's entry.
void translatedHeader(Form1& f, int n, double dx, double dy);
// One line of a listed vertex k (1 to 10).
void vertexLine(Form1& f, int k, double x, double y);

// Draws the typed polygon moved by (tx; ty), the twip positions computed from the typed
// vertices and the translation apart.
void translatedOutline(Form1& f, int n, double tx, double ty, Colour colore);

// Records the outline of the n world vertices, moved by (dx, dy), as a figure of that kind.
void builtOutline(Form1& f, Figure::Kind kind, int n, const Polygon::Vertices& x,
                  const Polygon::Vertices& y, Colour colore, double dx = 0, double dy = 0);

} // namespace cg::polygons
