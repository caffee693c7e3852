// A surface's drawing at another scale than the surface's own, for a window that shows it
// larger or smaller than its described size: replayed from the record of vectors, so that it
// is as crisp at that scale as the surface is at its own, never an image stretched. Kept up to
// date by replaying only what was drawn since the last time, unless the record lost pieces.
#pragma once

#include "qt/rasteriser.h"
#include "qt/surface.h"

#include <QImage>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace cg::qt {

class ScaledDrawing {
public:
    // Brings the image up to date with the surface at `scale` device pixels to each of the
    // surface's logical pixels, its pens and marks `magnification` times their size
    // (Rasteriser::setMagnification); the area that changed, in those device pixels.
    QRectF update(const Surface& surface, qreal scale, int magnification = 1);
    // Null until the first update.
    const QImage& image() const { return target_ ? target_->image() : empty_; }
    // Gives up the image's memory; the next update paints it all again.
    void drop();

private:
    class Target final : public ImageTarget {
    public:
        using ImageTarget::ImageTarget;
        void painted(const QRectF& area) override { dirty |= area; }
        QRectF dirty;
    };

    std::unique_ptr<Target> target_;
    std::unique_ptr<Rasteriser> rasteriser_;
    const Surface* of_ = nullptr;
    qreal scale_ = 0;
    int magnification_ = 1;
    std::uint64_t revision_ = 0;
    std::size_t pieces_ = 0, points_ = 0;
    QImage empty_;
};

} // namespace cg::qt
