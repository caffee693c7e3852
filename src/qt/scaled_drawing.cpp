#include "qt/scaled_drawing.h"

#include <algorithm>
#include <utility>

namespace cg::qt {

void ScaledDrawing::drop() {
    rasteriser_.reset();
    target_.reset();
    of_ = nullptr;
}

QRectF ScaledDrawing::update(const Surface& surface, qreal scale, int magnification) {
    const DrawingRecord& record = surface.drawing();
    const bool anew = !target_ || of_ != &surface || scale_ != scale ||
                      magnification_ != magnification || revision_ != surface.revision() ||
                      record.pieces() < pieces_;
    std::size_t from = 0;
    if (anew) {
        rasteriser_.reset();
        target_ = std::make_unique<Target>(surface.logicalSize(), scale, surface.background());
        rasteriser_ = std::make_unique<Rasteriser>(*target_, surface.logicalSize(), scale,
                                                   surface.background(), surface.foreground());
        rasteriser_->setMagnification(magnification);
        target_->dirty = QRectF(QPointF(0, 0), QSizeF(target_->image().size()));
        of_ = &surface;
        scale_ = scale;
        magnification_ = magnification;
        revision_ = surface.revision();
    } else {
        if (record.pieces() == pieces_ && record.points() == points_) return {};
        // The last piece replayed may have grown since: lines in a row join the piece of the
        // one before. Painted again it lands on the same pixels, dash phase included.
        from = std::max<std::size_t>(pieces_, 1) - 1;
    }
    record.replay(*rasteriser_, from, record.pieces());
    rasteriser_->flush();
    target_->close();
    pieces_ = record.pieces();
    points_ = record.points();
    return std::exchange(target_->dirty, QRectF());
}

} // namespace cg::qt
