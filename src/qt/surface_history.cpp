/*
 * Lets a drawing go back to earlier marks without painting it all again: a kept image at or before
 * the mark is put back and the pieces after it replayed. A place is a drawing's number, its count
 * of pieces and their encoded bytes, the last serving as the measure of how long a replay is.
 * Records wiped by clears lie in wiped_ by drawing number, and the surface's current drawing has
 * the number after them, so follow() must run before a new place is taken. One image is kept as it
 * is in near_, others packed in far_, and thin() drops packed ones when they outgrow the records.
 */
#include "qt/surface_history.h"

#include "qt/qt_window.h"
#include "qt/surface.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace cg::qt {

namespace {

std::size_t imageBytes(const QImage& image) {
    return image.isNull() ? 0 : std::size_t(image.sizeInBytes());
}

} // namespace

// Pixels shared with the surface or another image are counted in full here.
std::size_t SurfaceHistory::Kept::bytes() const {
    return sizeof *this + imageBytes(image) + std::size_t(packed.capacity());
}

SurfaceHistory::SurfaceHistory(QtWindow& window, Spacing spacing)
    : window_(window)
    , spacing_(spacing) {
    // Clears before this point are not followed: the drawing now on the surface becomes number 0.
    Surface& s = surface();
    s.keepClearedDrawings();
    clears_ = s.clears();
}

Surface& SurfaceHistory::surface() {
    return window_.surface(WindowId::Main);
}

// Several clears since the last call add one record, that of the first. If the count went from 3
// to 5, the drawing between the two clears is passed over; no mark can lie in it, since mark()
// follows before it takes a place.
void SurfaceHistory::follow() {
    Surface& s = surface();
    if (s.clears() == clears_) return;
    clears_ = s.clears();
    wiped_.push_back(s.takeCleared().value_or(DrawingRecord()));
}

const DrawingRecord& SurfaceHistory::recordOf(std::size_t drawing) {
    return drawing < wiped_.size() ? wiped_[drawing] : surface().drawing();
}

SurfaceHistory::Place SurfaceHistory::here() {
    const DrawingRecord& r = surface().drawing();
    return {wiped_.size(), r.pieces(), r.encodedBytes(r.pieces())};
}

std::size_t SurfaceHistory::recordBytes() {
    std::size_t n = surface().drawing().bytes();
    for (const DrawingRecord& r : wiped_)
        n += r.bytes();
    return n;
}

std::size_t SurfaceHistory::bytes() const {
    std::size_t n = sizeof *this + marks_.capacity() * sizeof(Marked) +
                    far_.capacity() * sizeof(Kept) + (near_ ? near_->bytes() : 0);
    // The structs were counted above with the vector's capacity, so only what each holds outside
    // itself is added.
    for (const Kept& k : far_)
        n += k.bytes() - sizeof k;
    for (const DrawingRecord& r : wiped_)
        n += r.bytes();
    return n;
}

// The flush ends the pending run, so that the count of pieces is settled before it is read.
// Nothing drawn since the last mark gives that mark's id again.
SurfaceHistory::Mark SurfaceHistory::mark() {
    Surface& s = surface();
    s.flush();
    follow();
    const Place at = here();
    if (!marks_.empty() && marks_.back().place.drawing == at.drawing &&
        marks_.back().place.pieces == at.pieces)
        return marks_.back().id;
    marks_.push_back({next_++, at});
    if (bursts_ > 0) return marks_.back().id;
    if (many_ > 0)
        keepFew(at);
    else
        keepImages(at);
    return marks_.back().id;
}

void SurfaceHistory::beginManyMarks() {
    ++many_;
}

// Only the outermost end does the work: the marks made meanwhile kept few images, so one is now
// painted near the last of them.
void SurfaceHistory::endManyMarks() {
    if (--many_ > 0 || bursts_ > 0 || marks_.empty()) return;
    surface().flush();
    follow();
    keepNear(marks_.size() - 1);
}

// While a burst lives, marks are noted without images and endManyMarks() paints none.
SurfaceHistory::Burst::Burst(SurfaceHistory& history)
    : history_(history) {
    ++history_.bursts_;
}

SurfaceHistory::Burst::~Burst() {
    --history_.bursts_;
}

namespace {

// The image kept at the latest place at or before `at` in its drawing; the one as it is
// where two share it.
template <class Kept, class Place>
const Kept* baseFor(const Place& at, const std::optional<Kept>& near,
                    const std::vector<Kept>& far) {
    // Points into near or far, so it must not be used after either changes.
    const Kept* best = nullptr;
    auto consider = [&](const Kept& k) {
        if (k.place.drawing != at.drawing || k.place.pieces > at.pieces) return;
        if (!best || k.place.pieces > best->place.pieces) best = &k;
    };
    for (const Kept& k : far)
        consider(k);
    if (near && near->place.drawing == at.drawing && near->place.pieces <= at.pieces &&
        (!best || near->place.pieces >= best->place.pieces))
        best = &*near;
    return best;
}

} // namespace

// With spacings of 10 near and 40 far, no packed image yet and near_ at 30 bytes, a mark at 41 is
// 11 past near_ and 41 past the last packed one, so it gets both kinds.
void SurfaceHistory::keepImages(const Place& at) {
    const Kept* base = baseFor(at, near_, far_);
    if (at.bytes - (base ? base->place.bytes : 0) < spacing_.near) return;
    std::size_t lastFar = 0;
    for (const Kept& k : far_)
        if (k.place.drawing == at.drawing) lastFar = k.place.bytes;
    const QImage& image = surface().image();
    if (at.bytes - lastFar >= spacing_.far) addFar(image, at);
    if (imageBytes(image) <= spacing_.memory * recordBytes()) near_ = Kept{at, image, {}};
    thin();
}

void SurfaceHistory::keepFew(const Place& at) {
    std::size_t lastFar = 0;
    for (const Kept& k : far_)
        if (k.place.drawing == at.drawing && k.place.pieces <= at.pieces)
            lastFar = std::max(lastFar, k.place.bytes);
    // The gap grows with the drawing, so that long runs of marks pack few images: with far 100 and
    // part 4, a mark at 800 bytes needs the last packed image at 600 or before.
    if (at.bytes - lastFar <
        std::max(spacing_.far, at.bytes / std::max<std::size_t>(spacing_.part, 1)))
        return;
    addFar(surface().image(), at);
    thin();
}

void SurfaceHistory::addFar(const QImage& image, const Place& at) {
    // The fastest packing: a drawing is mostly background, and packs some thirty times.
    QByteArray bytes = qCompress(image.constBits(), int(image.sizeInBytes()), 1);
    bytes.squeeze(); // packed into room for the whole image
    // Keeps far_ in order of drawing and then pieces, also when keepNear() adds an earlier place;
    // thin() relies on it to find neighbours.
    const auto later = std::find_if(far_.begin(), far_.end(), [&](const Kept& k) {
        return k.place.drawing > at.drawing ||
               (k.place.drawing == at.drawing && k.place.pieces > at.pieces);
    });
    far_.insert(later, Kept{at, QImage(), std::move(bytes)});
}

QImage SurfaceHistory::unpacked(const Kept& kept) {
    if (!kept.packed.isEmpty()) {
        const QImage& like = surface().image();
        const QByteArray pixels = qUncompress(kept.packed);
        // Only bare pixels were packed; size, format and ratio come from the surface's present
        // image. If the byte counts differ, a null image is returned.
        if (pixels.size() != like.sizeInBytes()) return QImage();
        QImage image(like.size(), like.format());
        image.setDevicePixelRatio(like.devicePixelRatio());
        std::memcpy(image.bits(), pixels.constData(), std::size_t(pixels.size()));
        return image;
    }
    return kept.image;
}

void SurfaceHistory::thin() {
    auto kept = [&] {
        std::size_t n = near_ ? near_->bytes() : 0;
        for (const Kept& k : far_)
            n += k.bytes();
        return n;
    };
    const std::size_t record = spacing_.memory * recordBytes();
    while (!far_.empty() && kept() > record) {
        // The one whose going leaves the shortest replay between its neighbours.
        std::size_t drop = 0, shortest = std::numeric_limits<std::size_t>::max();
        // With images at 100, 200 and 250 bytes in a drawing of 1000, the gaps left would be 200,
        // 150 and 800, so the one at 200 goes. The drawing's start and end stand in for missing
        // neighbours.
        for (std::size_t i = 0; i < far_.size(); ++i) {
            const Place& p = far_[i].place;
            const std::size_t before =
                i > 0 && far_[i - 1].place.drawing == p.drawing ? far_[i - 1].place.bytes : 0;
            const std::size_t after = i + 1 < far_.size() && far_[i + 1].place.drawing == p.drawing
                                          ? far_[i + 1].place.bytes
                                          : recordOf(p.drawing).encodedBytes(SIZE_MAX);
            if (after - before < shortest) {
                shortest = after - before;
                drop = i;
            }
        }
        far_.erase(far_.begin() + std::ptrdiff_t(drop));
    }
}

void SurfaceHistory::prepareUndo() {
    if (marks_.empty()) return;
    surface().flush();
    follow();
    // If something was drawn since the last mark, an undo goes to that mark, otherwise to the one
    // before it.
    const Place now = here();
    const Place& last = marks_.back().place;
    if (last.drawing != now.drawing || last.pieces != now.pieces)
        keepNear(marks_.size() - 1);
    else if (marks_.size() >= 2)
        keepNear(marks_.size() - 2);
}

void SurfaceHistory::keepNear(std::size_t index) {
    Surface& s = surface();
    const Place target = marks_[index].place;
    if (target.drawing != wiped_.size()) return; // before a clear: rare, and done on the way
    const Kept* base = baseFor(target, near_, far_);
    const std::size_t from = base ? base->place.bytes : 0;
    if (target.bytes - from <= spacing_.near) return;
    // The earliest mark from which the replay to the target is short, as a restore keeps it.
    std::size_t first = index;
    // With a near spacing of 100 and marks at 850, 920 and 1000, the last being the target, this
    // stops at 920: 850 is 150 away. It does not go back before the base image.
    while (first > 0) {
        const Place& p = marks_[first - 1].place;
        if (p.drawing != target.drawing || p.bytes < from || target.bytes - p.bytes > spacing_.near)
            break;
        --first;
    }
    const Place stop = marks_[first].place;
    QImage image = base ? unpacked(*base) : QImage();
    std::size_t painted = base ? base->place.pieces : 0;
    ImageTarget scratch = image.isNull()
                              ? ImageTarget(s.logicalSize(), s.devicePixelRatio(), s.background())
                              : ImageTarget(std::move(image));
    auto paintTo = [&](std::size_t pieces) {
        {
            // Painted on the scratch target, so the surface's own image is untouched. The
            // rasteriser's scope ends before the target is closed.
            Rasteriser painting(scratch, s.logicalSize(), s.devicePixelRatio(), s.background(),
                                s.foreground());
            s.drawing().replay(painting, painted, pieces);
            painting.flush();
        }
        scratch.close();
        painted = pieces;
    };
    // The base is last read here, since addFar() below may move the elements it points to.
    std::size_t packedAt = from;
    // With far 400, no base, stop at 1000 and marks at 300, 450 and 800, only 450 is packed: 300
    // is too near the start, 800 too near both 450 and the stop.
    for (std::size_t m = 0; m < first; ++m) {
        const Place& p = marks_[m].place;
        if (p.drawing != target.drawing || p.pieces <= painted ||
            p.bytes - packedAt < spacing_.far || stop.bytes - p.bytes < spacing_.far)
            continue;
        paintTo(p.pieces);
        addFar(scratch.image(), p);
        packedAt = p.bytes;
    }
    paintTo(stop.pieces);
    if (imageBytes(scratch.image()) <= spacing_.memory * recordBytes())
        near_ = Kept{stop, scratch.image(), {}};
    thin();
}

void SurfaceHistory::restore(Mark mark) {
    // Ids rise along marks_, as the search needs. An unknown or dropped mark changes nothing.
    const auto it = std::lower_bound(marks_.begin(), marks_.end(), mark,
                                     [](const Marked& m, Mark id) { return m.id < id; });
    if (it == marks_.end() || it->id != mark) return;
    Surface& s = surface();
    s.flush();
    follow();
    const Place target = it->place;
    marks_.erase(std::next(it), marks_.end());
    // The wiped record becomes the current drawing again, and shrinking wiped_ to its number drops
    // it and those after, so that the numbering holds.
    if (target.drawing < wiped_.size()) {
        s.replaceDrawing(std::move(wiped_[target.drawing]));
        wiped_.resize(target.drawing);
    }
    auto later = [&](const Kept& k) {
        return k.place.drawing > target.drawing ||
               (k.place.drawing == target.drawing && k.place.pieces > target.pieces);
    };
    // Images past the target show pieces the record is about to lose, so they go before a base is
    // sought.
    if (near_ && later(*near_)) near_.reset();
    std::erase_if(far_, later);

    const Kept* base = baseFor(target, near_, far_);
    // The unpacked image is close enough already: it is put back, the short rest replayed, and
    // near_ stays for the next undo.
    if (base && near_ && base == &*near_ && target.bytes - base->place.bytes <= spacing_.near) {
        const std::size_t from = s.rewind(target.pieces, &base->image) ? base->place.pieces : 0;
        s.repaint(from, target.pieces);
        return;
    }
    const QImage image = base ? unpacked(*base) : QImage();
    std::size_t from = s.rewind(target.pieces, &image) ? base->place.pieces : 0;
    // The undos that follow go further back: an image is kept at the earliest mark from
    // which the replay to this one is short, painted on the way.
    Place stop = target;
    for (auto m = marks_.rbegin(); m != marks_.rend(); ++m) {
        const Place& p = m->place;
        if (p.drawing != target.drawing || p.pieces < from ||
            target.bytes - p.bytes > spacing_.near)
            break;
        stop = p;
    }
    s.repaint(from, stop.pieces);
    const QImage& now = s.image();
    // Taken between the two repaints: the copy shares the surface's pixels until the last repaint
    // changes them, and so stays at the stop. An empty drawing needs no image.
    if (stop.pieces > 0 && imageBytes(now) <= spacing_.memory * recordBytes())
        near_ = Kept{stop, now, {}};
    s.repaint(stop.pieces, target.pieces);
}

} // namespace cg::qt
