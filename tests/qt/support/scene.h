// A drawing that tries what a vector copy must keep: a dashed grid, a dotted line, a curve
// clamped along the frame's edges (dashed, so that the dash phase runs on along it), a
// segment reaching far outside the window, dots, wide lines, and curves handed over line by
// line, in a row and each back to the point before. Drawn on anything with the surface's
// operations: a Surface or the main window.
#pragma once

#include "frame/window.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cg::qt::test {

// The large frame's edges, in twips.
inline constexpr float sceneLeft = 299, sceneTop = 299, sceneRight = 10299, sceneBottom = 7299;

// The points of a sine across the frame, one a twip, clamped to the frame as a plotter does.
inline std::vector<cg::TwipPoint> clampedCurve(float amplitude, float period) {
    std::vector<cg::TwipPoint> points;
    for (float x = sceneLeft; x <= sceneRight; x += 1) {
        const float y = 3800 - amplitude * std::sin(x / period);
        points.push_back({x, std::clamp(y, sceneTop, sceneBottom)});
    }
    return points;
}

template <class Target> void drawScene(Target& t) {
    using cg::LineStyle;
    t.setLineWidth(1);
    t.setLineStyle(LineStyle::Dash);
    for (float x = 1299; x < sceneRight; x += 1000)
        t.line(x, sceneTop, x, sceneBottom, 0x808080);
    for (float y = 1299; y < sceneBottom; y += 1000)
        t.line(sceneLeft, y, sceneRight, y, 0x808080);
    t.setLineStyle(LineStyle::Dot);
    t.line(sceneLeft, 6000, sceneRight, 6600, 0x008000);

    t.setLineStyle(LineStyle::Dash);
    const std::vector<cg::TwipPoint> dashed = clampedCurve(4500, 1300);
    t.polyline(dashed, 0xFF0000);
    t.setLineStyle(LineStyle::Solid);
    const std::vector<cg::TwipPoint> solid = clampedCurve(2500, 700);
    t.polyline(solid, 0x0000C0);

    // Curves handed over line by line: each line from the last point on, which the record
    // keeps as one piece, and each from the new point back to the last, a piece a line.
    t.setLineStyle(LineStyle::Dash);
    const std::vector<cg::TwipPoint> on = clampedCurve(1200, 400);
    for (std::size_t k = 1; k < on.size(); ++k)
        t.line(on[k - 1].x, on[k - 1].y - 1500, on[k].x, on[k].y - 1500, 0x008080);
    for (std::size_t k = 1; k < on.size(); ++k)
        t.line(on[k].x, on[k].y + 1500, on[k - 1].x, on[k - 1].y + 1500, 0x800080);
    t.setLineStyle(LineStyle::Solid);

    // Far outside on both sides, crossing the window; and one wholly outside.
    t.line(-1e9f, -2e8f, 1e9f, 3e8f, 0x00C0C0);
    t.line(1e8f, 1e8f, 2e8f, 1e8f, 0x00C0C0);

    // A long diagonal, solid, to look at its edges on paper.
    t.line(1000, 6900, 9000, 1400, 0xC000C0);

    t.line(2000, 2000, 2000, 2000, std::nullopt);
    t.setLineWidth(3);
    t.line(2300, 2000, 2300, 2000, std::nullopt);
    t.setLineWidth(2);
    t.setLineStyle(LineStyle::Dash); // wide lines are solid whatever the style
    t.line(sceneLeft, sceneTop, sceneRight, sceneTop, 0x0000FF);
    t.line(sceneRight, sceneTop, sceneRight, sceneBottom, 0x0000FF);
    t.line(sceneRight, sceneBottom, sceneLeft, sceneBottom, 0x0000FF);
    t.line(sceneLeft, sceneBottom, sceneLeft, sceneTop, 0x0000FF);
    t.setLineStyle(LineStyle::Solid);
    t.setLineWidth(1);
}

// The image as plain RGB32 pixels at pixel ratio 1, to compare pixel for pixel.
inline QImage plainPixels(const QImage& image) {
    QImage i = image.convertToFormat(QImage::Format_RGB32);
    i.setDevicePixelRatio(1);
    return i;
}

// Whether a pixel of the image within `radius` of (x, y) in both directions passes the test.
template <class Test> bool anyWithin(const QImage& in, int x, int y, int radius, Test test) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < in.width() && v < in.height() && test(in.pixel(u, v)))
                return true;
        }
    return false;
}

// Pixels of `actual` that differ from `expected` by more than `tolerance` in a channel, with
// no pixel within `radius` of the same place in the other image close enough either: what
// antialiasing or a rounding of half a pixel cannot explain. Both images the same size.
inline int pixelsApart(const QImage& expectedImage, const QImage& actualImage, int tolerance,
                       int radius) {
    const QImage e = expectedImage.convertToFormat(QImage::Format_RGB32);
    const QImage a = actualImage.convertToFormat(QImage::Format_RGB32);
    auto close = [&](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= tolerance &&
               std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
               std::abs(qBlue(p) - qBlue(q)) <= tolerance;
    };
    auto nearby = [&](const QImage& in, int x, int y, QRgb colour) {
        return anyWithin(in, x, y, radius, [&](QRgb p) { return close(p, colour); });
    };
    int apart = 0;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x) {
            const QRgb pe = e.pixel(x, y), pa = a.pixel(x, y);
            if (close(pe, pa)) continue;
            if (nearby(a, x, y, pe) && nearby(e, x, y, pa)) continue;
            ++apart;
        }
    return apart;
}

// Pixels inked (not near the white background) in one image with no inked pixel within
// `radius` of the same place in the other: where the shapes differ, whatever antialiasing
// did to their edges and colours. Both images the same size.
inline int inkApart(const QImage& expectedImage, const QImage& actualImage, int radius) {
    const QImage e = expectedImage.convertToFormat(QImage::Format_RGB32);
    const QImage a = actualImage.convertToFormat(QImage::Format_RGB32);
    auto inked = [](QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) < 200; };
    auto inkNear = [&](const QImage& in, int x, int y) {
        return anyWithin(in, x, y, radius, inked);
    };
    int apart = 0;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x) {
            const bool ie = inked(e.pixel(x, y)), ia = inked(a.pixel(x, y));
            if (ie == ia) continue;
            if (ie ? inkNear(a, x, y) : inkNear(e, x, y)) continue;
            ++apart;
        }
    return apart;
}

} // namespace cg::qt::test
