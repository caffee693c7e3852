// What a surface was asked to draw since it was last cleared, kept as vectors: the lines, the
// polylines and the dots in twips, each with its colour, width and style. Replayed through a
// rasteriser on another target (an image at another scale, or any painter: a PDF or SVG file,
// a printer) the same calls give the same look as on the screen: the same runs and so the same
// dash phase along a curve, the same clipping, only at the resolution of the target.
//
// Points are kept on a grid of a sixteenth of a twip, rounded down: a 240th of a pixel, finer
// than any target. At the pixel ratios screens use (1, 1.25, 1.5, 2, 3, 4) every edge where
// the surface's pixel snapping changes lies on that grid, so a replay lands on the pixels a
// live surface at that ratio would have drawn. A point is kept as the step from the one
// before, two bytes while the step is under eight twips, as along a curve swept twip by twip;
// a longer step takes five bytes, and the first point of each piece or a far one nine.
// Lines in a row, each starting where the last one ended, share their points; plotters hand
// their curves over as polylines.
//
// A burst (what is drawn between two ends of a run) that repeats the burst just before it,
// piece for piece and point for point, is taken back as it ends: drawn over itself it changes
// no pixel, as every line is painted opaque and its pixels follow from its own points alone.
// A grid asked for again and again stays one grid, for the screen and for every replay.
#pragma once

#include "frame/window.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace cg::qt {

class Rasteriser;

class DrawingRecord {
public:
    // Width in pixels, as the rasteriser keeps it; style as asked (the rasteriser draws wide
    // lines solid).
    void line(float x1, float y1, float x2, float y2, std::optional<cg::Colour> colour, int width,
              cg::LineStyle style);
    void polyline(std::span<const cg::TwipPoint> points, std::optional<cg::Colour> colour,
                  int width, cg::LineStyle style);
    void clear();
    // What the drawing may show beside its lines, kept in its place among them so that a
    // truncation takes back what came after. An entry number given again straight after
    // itself moves to where the second one says.
    void label(const cg::Label& label);
    void axisTicks(const cg::AxisTicks& ticks);
    std::vector<cg::Label> labels() const;
    // The ticks drawn last; none since the last clear.
    std::optional<cg::AxisTicks> axisTicks() const;
    // Changes whenever the labels or the ticks do, on any record: what was laid out for one
    // value holds while it stays.
    std::uint64_t annotationRevision() const { return revision_; }
    // The surface painted what it had gathered: a line after this starts a run of its own on
    // the surface, and so it does in a replay. The end of a burst: one that repeats the burst
    // before it is taken back here, and so it is never seen between two ends.
    void endRun();
    // Back to the first `pieces` pieces, as the record was when it had drawn only those; no
    // effect past its end.
    void truncate(std::size_t pieces);

    // Makes the same calls on the target, in the order they were made here: all of them, or
    // those of the pieces from `from` up to `to`. On a target that magnifies its pens, each
    // marked point's cross (cg::markReach) reaches as much farther from its point.
    void replay(Rasteriser& target) const { replay(target, 0, pieces()); }
    void replay(Rasteriser& target, std::size_t from, std::size_t to) const;

    std::size_t pieces() const { return pieces_.size(); }
    // The bytes the first `pieces` pieces take, encoded; a measure of what replaying them costs.
    std::size_t encodedBytes(std::size_t pieces) const;
    std::size_t points() const { return points_; }
    // The memory held, in bytes.
    std::size_t bytes() const;

private:
    // A piece's colour (none: the foreground), width and style, as they were asked.
    struct PiecePen {
        std::optional<cg::Colour> colour;
        int width = 1;
        cg::LineStyle style = cg::LineStyle::Solid;
        bool operator==(const PiecePen&) const = default;
    };
    // A polyline as handed over, or lines each starting where the last one ended.
    enum class Kind : std::uint8_t { Polyline, Lines };
    struct Piece {
        std::uint32_t offset; // into bytes_
        std::uint32_t count;  // points
        std::uint16_t pen;    // into pens_
        Kind kind;
        bool afterRun = false; // the surface had painted its run before this piece began
        bool mark = false;     // one line of a marked point's cross, alone in its piece
    };

    bool full() const;
    std::uint16_t penIndex(const PiecePen& pen);
    void begin(Kind kind, const PiecePen& pen);
    // Writes the point at `at`, as a step from the last one where `step` allows, and returns
    // the end of what it wrote.
    std::uint8_t* encode(cg::TwipPoint p, bool step, std::uint8_t* at);
    void makeRoom(std::size_t more); // in bytes_, for that many more bytes
    void store(const std::uint8_t* from, const std::uint8_t* to);
    void put(cg::TwipPoint p); // onto the last piece
    std::vector<cg::TwipPoint> decode(const Piece& piece) const;

    QByteArray bytes_;
    std::vector<Piece> pieces_;
    std::vector<PiecePen> pens_; // the few distinct pens in use
    std::size_t points_ = 0;
    // The last piece's last point as put, on the grid; and, for a piece of lines, the end of
    // the last line as it was called, unrounded, to tell whether the next line continues it.
    cg::TwipPoint last_{};
    bool linesOpen_ = false;
    cg::TwipPoint lastCalled_{};
    cg::TwipPoint lastCalledFrom_{}; // where that line began
    // Whether the line from (x1, y1) to (x2, y2) with that pen, starting a piece, crosses the
    // one before it as the two lines of a marked point's cross do.
    bool crossesLast(const PiecePen& pen, float x1, float y1, float x2, float y2) const;
    bool runEnded_ = false; // since the last piece began
    // Each with how many pieces there were when it came.
    std::vector<std::pair<std::size_t, cg::Label>> labels_;
    std::vector<std::pair<std::size_t, cg::AxisTicks>> ticks_;
    std::uint64_t revision_ = 0;
    void revised();

    // Where the burst being drawn began; and the burst before it, [lastFrom_, lastTo_), while
    // nothing but repeats of it came after it.
    std::size_t burstFrom_ = 0;
    std::size_t lastFrom_ = 0, lastTo_ = 0;
    // Whether the pieces from `b` on repeat those from `a` up to `b`.
    bool repeats(std::size_t a, std::size_t b) const;
    void endBurst();
    void cut(std::size_t pieces); // back to the first `pieces`
};

} // namespace cg::qt
