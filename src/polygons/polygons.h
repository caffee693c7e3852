// The polygon of up to ten vertices, its outline, and its symmetric, translated and
// rototranslated copies.
#pragma once

#include "frame/form1.h"

namespace cg {

// Draws the outline of the n vertices (x(k); y(k)), world units, in colore: the sides from
// vertex k to k+1, then the closing line from the first vertex to the last; not clamped.
// The twip positions drawn are kept in the polygon's qxvertice and qyvertice. A count outside
// 1 to 10 fails before anything is read or drawn.
void tracciapoligono(Form1& f, int n, const Polygon::Vertices& x, const Polygon::Vertices& y,
                     Colour colore);

// Commands.
void inputVerticesCmd(Form1& f);
void drawPolygonCmd(Form1& f);
void mirrorXAxisCmd(Form1& f);
void mirrorYAxisCmd(Form1& f);
void mirrorOriginCmd(Form1& f);
void translatedCmd(Form1& f);
void rototranslatedCmd(Form1& f);
void multipleTranslationCmd(Form1& f);
void multipleRototranslationCmd(Form1& f);

} // namespace cg
