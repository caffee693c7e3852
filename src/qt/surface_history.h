// The main window's drawing through the lesson's undo: a mark is a place in the surface's
// record, and going back to one puts back the record as it was and the image from the nearest
// image kept at or before it, the pieces after that painted on it again. Replaying is kept
// short by images kept along the way, few enough that they hold no more memory than the
// record itself: the latest one as it is, older ones packed, the closest of those dropped
// when they outgrow it. A clear starts a new drawing; the one it wiped is kept while a mark can
// reach it.
#pragma once

#include "lesson/drawing_history.h"
#include "qt/drawing_record.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace cg::qt {

class QtWindow;
class Surface;

class SurfaceHistory final : public cg::lesson::DrawingHistory {
public:
    // How far apart the images are kept, in record bytes replayed from one to the next: the
    // latest, and the packed ones; and how many times the record's memory they may hold.
    struct Spacing {
        std::size_t near = 128 * 1024; // some five milliseconds of painting
        std::size_t far = 1024 * 1024; // packing takes some fifteen, unpacking ten
        std::size_t memory = 1;
        // While many marks come at once, packed images at least this part of the record
        // apart: their number grows with the record's logarithm, not with the record.
        std::size_t part = 8;
    };
    explicit SurfaceHistory(QtWindow& window)
        : SurfaceHistory(window, Spacing()) {}
    SurfaceHistory(QtWindow& window, Spacing spacing);

    Mark mark() override;
    // A mark it does not know, or one forgotten, changes nothing.
    void restore(Mark mark) override;
    // Packed images only, ever further apart, while the marks last; at the end the image of
    // the latest mark kept as after any mark.
    void beginManyMarks() override;
    void endManyMarks() override;
    // Work for the time between two undos: an image kept near the mark the next undo goes
    // back to (the latest, if something was drawn since, or else the one before), so that
    // going back there is quick. Changes nothing on the screen.
    void prepareUndo();

    // While one lasts, marks keep no images: a lesson drawn again whole at once (in other
    // bounds) is not held up copying and packing images of places its undo may never go
    // back to. The first mark after it keeps them as any mark does; an undo to a mark of the
    // burst paints from the nearest image kept before it, the drawing's start at worst, and
    // keeps one on the way.
    class Burst {
    public:
        explicit Burst(SurfaceHistory& history);
        ~Burst();
        Burst(const Burst&) = delete;
        Burst& operator=(const Burst&) = delete;

    private:
        SurfaceHistory& history_;
    };

    // The memory held beyond the surface's own record, in bytes.
    std::size_t bytes() const;
    // How many images are kept, packed or not.
    std::size_t images() const { return far_.size() + (near_ ? 1 : 0); }

private:
    // A place in the drawing: which one since the history started (one more each clear), and
    // how many pieces of its record were drawn, with their encoded bytes.
    struct Place {
        std::size_t drawing = 0;
        std::size_t pieces = 0;
        std::size_t bytes = 0;
    };
    struct Marked {
        Mark id;
        Place place;
    };
    // The image at a place: as it is (sharing its pixels with the screen until it is painted
    // on), or packed.
    struct Kept {
        Place place;
        QImage image;
        QByteArray packed;
        std::size_t bytes() const;
    };

    Surface& surface();
    // Takes in the clears since the last call: the drawing they wiped kept aside.
    void follow();
    const DrawingRecord& recordOf(std::size_t drawing);
    Place here();
    // Keeps an image at the place just marked when the replay from the last one grew long.
    void keepImages(const Place& at);
    // The same while many marks come: a packed image when the replay from the last one grew
    // long against the record.
    void keepFew(const Place& at);
    // An image as it is near the mark `index` of `marks_` (at the earliest mark from which
    // the replay to it is short), painted from the nearest image before it; on a long way
    // there, packed ones too at the usual spacing, for the undos that follow.
    void keepNear(std::size_t index);
    // An image packed, in its place among the others.
    void addFar(const QImage& image, const Place& at);
    // Packed images dropped, the closest together first, until the images fit the record.
    void thin();
    std::size_t recordBytes();
    QImage unpacked(const Kept& kept);

    QtWindow& window_;
    Spacing spacing_;
    std::vector<Marked> marks_; // by id
    Mark next_ = 1;
    std::uint64_t clears_ = 0;
    std::vector<DrawingRecord> wiped_; // each drawing before the current one, by number
    int bursts_ = 0;                   // lasting now
    int many_ = 0;                     // many marks coming, lasting now
    std::optional<Kept> near_;
    std::vector<Kept> far_; // packed, in the order of their places
};

} // namespace cg::qt
