/*
 * Turns wheel turns and left-button drags over the plot into new world bounds. Events pass through
 * eventFilter, which converts positions to twips, has the lesson functions compute the bounds and
 * hands them to the redraw callback; the form is only read here. The wheel's running sum and the
 * drag's start point are kept from one event to the next.
 */
#include "qt/zoom_pan.h"

#include "lesson/zoom.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace cg::qt {

namespace {
constexpr double twipsPerPixel = 15;
constexpr double eighthsPerStep = 120; // one notch of a common wheel
} // namespace

ZoomPan::ZoomPan(const Form1State& form, Redraw redraw, QObject* parent,
                 std::function<double()> zoom)
    : QObject(parent)
    , form_(form)
    , redraw_(std::move(redraw))
    , zoom_(std::move(zoom)) {}

// Undoes the view's magnification: at zoom 2, pixel 200 is 200 * 15 / 2 = 1500 twips. A missing or
// non-positive zoom counts as 1.
QPointF ZoomPan::toTwips(QPointF position) const {
    const double zoom = zoom_ ? zoom_() : 1;
    return position * twipsPerPixel / (zoom > 0 ? zoom : 1);
}

std::optional<QPointF> ZoomPan::inFrame(QPointF position) const {
    const QPointF twips = toTwips(position);
    if (twips.x() < form_.qxmin || twips.x() > form_.qxmax || twips.y() < form_.qymin ||
        twips.y() > form_.qymax)
        return std::nullopt;
    return twips;
}

void ZoomPan::redraw(const WorldBounds& b) {
    // Bounds equal to the form's present ones cause no redraw.
    if (b != boundsOf(form_) && redraw_) redraw_(b.xmin, b.xmax, b.ymin, b.ymax);
}

bool ZoomPan::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const std::optional<QPointF> at = inFrame(wheel->position());
        if (!at) break;
        // Fine wheels and touchpads send parts of a notch: they add up to steps.
        wheel_ += wheel->angleDelta().y();
        const double steps = wheel_ / eighthsPerStep;
        // Waits for an eighth of a notch, 15 units. Deltas of 5, 5 and 5 zoom once by 0.125 steps,
        // a full notch of 120 by 1. Clearing the sum loses nothing, as steps already holds the
        // fraction.
        if (std::abs(wheel_) < eighthsPerStep / 8) return true;
        wheel_ = 0;
        redraw(lesson::zoomedAbout(form_, at->x(), at->y(), steps));
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        pressed_ = inFrame(mouse->position());
        if (pressed_) return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_) break;
        // Uses toTwips and not inFrame, so a drag may end outside the frame. A click without
        // movement is consumed but redraws nothing.
        const QPointF moved = toTwips(mouse->position()) - *pressed_;
        pressed_.reset();
        if (!moved.isNull()) redraw(lesson::panned(form_, moved.x(), moved.y()));
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cg::qt
