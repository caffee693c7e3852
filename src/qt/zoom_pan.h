// Over the drawing: the wheel enlarges or reduces about the pointer, a drag with the left
// button moves the drawing; each ends in one redraw in the new bounds, handed to a callback.
#pragma once

#include "frame/form1.h"
#include "frame/reference.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

namespace cg::qt {

class ZoomPan final : public QObject {
    Q_OBJECT
public:
    using Redraw = std::function<void(double xmin, double xmax, double ymin, double ymax)>;
    // `form` is read at each event for the mapping and the frame; the canvas's positions are
    // its logical pixels from its top-left corner, 15 twips each times what `zoom` says the
    // canvas shows the drawing at (none: 1).
    ZoomPan(const Form1State& form, Redraw redraw, QObject* parent = nullptr,
            std::function<double()> zoom = {});

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The twip point at a position of the canvas, when it is inside the frame.
    std::optional<QPointF> inFrame(QPointF position) const;
    QPointF toTwips(QPointF position) const;
    void redraw(const WorldBounds& bounds);

    const Form1State& form_;
    Redraw redraw_;
    std::function<double()> zoom_;
    std::optional<QPointF> pressed_; // twips, while a drag goes on
    double wheel_ = 0;               // eighths of a degree not yet a step
};

} // namespace cg::qt
