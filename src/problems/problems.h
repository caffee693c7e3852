// Problems on the figures already drawn, each referring to them by their table entry number:
// common points, the position of a line and a conic, tangents, distances and chords.
#pragma once

#include "frame/form1.h"

namespace cg {

// Commands.
void intersectionCmd(Form1& f);      // Intersezione di due figure
void lineConicPositionCmd(Form1& f); // Posizione retta-conica
void tangentsFromPointCmd(Form1& f); // Tangenti da un punto
void tangentAtPointCmd(Form1& f);    // Tangente in un punto
void distancePointLineCmd(Form1& f); // Distanza punto-retta
void chordCmd(Form1& f);             // Corda

} // namespace cg
