#include "qt/drawing_export.h"

#include "qt/file_dialogs.h"
#include "qt/picture_files.h"
#include "qt/printing_module.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace cg::qt {

namespace {

constexpr int twipsPerInch = 1440;
// Around the PDF page's content, and between the drawing and the table's text, in twips.
constexpr double pageMargin = 720, textGap = 360;
// PDF readers refuse pages over 200 inches a side.
constexpr double largestPage = 200.0 * twipsPerInch;

// Vectors are laid out on a grid of an eighth of a pixel (1/768 inch), finer than a 600 dpi
// printer's dots: a curve shows no steps on paper. (Each finer grid keeps more of a curve's
// points: twice the file and the time for each halving.) The surface joins a curve's points
// where they fall on distinct pixels, and a dash pattern runs along those steps, so the dash
// phase along a curve belongs to a pixel grid: dashed and dotted lines keep the grid of a
// high-density screen, half a pixel (1/192 inch), and their dashes fall as they do there.
constexpr qreal vectorScale = 8, patternScale = 2;
// A curve's points on that grid lie within a step of it from the curve: so may the lines that
// join the points kept, the staircase of a straight line being the line again.
constexpr qreal vectorTolerance = 1 / vectorScale;

void paintOver(QPainter& painter, std::span<QWidget* const> over, qreal scale);

// Paints the area on a painter whose units are twips.
void paintInTwips(QPainter& painter, const ClientArea& area) {
    painter.save();
    painter.scale(twipsPerPixel / vectorScale, twipsPerPixel / vectorScale);
    area.surface.paintDrawing(painter, vectorScale, patternScale, vectorTolerance);
    paintOver(painter, area.over, vectorScale);
    painter.restore();
}

// A picture far larger than its box would go whole into every file that paints the box, at
// seconds a file for a photograph: for the time of the painting the box holds only the part of
// it that it shows.
class ShownPart {
public:
    explicit ShownPart(QWidget* w)
        : label_(qobject_cast<QLabel*>(w)) {
        // Laid from the box's top left corner, the part shown is the picture's own.
        const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
        if (!label_ || label_->pixmap().isNull() || (label_->alignment() & topLeft) != topLeft) {
            label_ = nullptr;
            return;
        }
        full_ = label_->pixmap();
        const qreal ratio = full_.devicePixelRatio();
        const QSize shown = label_->contentsRect().size();
        const QSize pixels = QSize(int(std::ceil(shown.width() * ratio)) + 1,
                                   int(std::ceil(shown.height() * ratio)) + 1)
                                 .boundedTo(full_.size());
        if (pixels == full_.size()) {
            label_ = nullptr;
            return;
        }
        QPixmap part = full_.copy(QRect(QPoint(0, 0), pixels));
        part.setDevicePixelRatio(ratio);
        label_->setPixmap(part);
    }
    ~ShownPart() {
        if (label_) label_->setPixmap(full_);
    }
    ShownPart(const ShownPart&) = delete;
    ShownPart& operator=(const ShownPart&) = delete;

private:
    QLabel* label_;
    QPixmap full_;
};

// Widgets paint in logical pixels; `over` lies on the drawing at the widgets' own places.
// Rendered straight onto a printer a widget becomes a bitmap; recorded as a picture first and
// played onto it, its text stays text and its lines stay lines.
void paintOver(QPainter& painter, std::span<QWidget* const> over, qreal scale) {
    painter.save();
    painter.scale(scale, scale);
    for (QWidget* w : over) {
        if (!w || w->isHidden()) continue;
        const ShownPart part(w);
        QPicture recorded;
        QPainter recorder(&recorded);
        w->render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
        recorder.end();
        // A picture plays back scaled from its own resolution to the device's; the painter's
        // scale already does that.
        const qreal played = qreal(painter.device()->logicalDpiX()) / recorded.logicalDpiX();
        painter.save();
        painter.translate(w->pos());
        painter.scale(1 / played, 1 / played);
        painter.drawPicture(0, 0, recorded);
        painter.restore();
    }
    painter.restore();
}

// Points, not pixels: on a page a font given in pixels would take the page's tiny ones.
QFont inPoints(QFont font) {
    if (font.pointSizeF() <= 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96);
    return font;
}

struct Choice {
    const char* filter;
    cg::Window::DrawingFormat format;
    int scale;
    const char* suffix;
};
using Format = cg::Window::DrawingFormat;
const Choice choices[] = {
    {"Documento PDF, vettoriale, con la tabella (*.pdf)", Format::Pdf, 1, "pdf"},
    {"Documento PDF su fogli A4, con la tabella (*.pdf)", Format::PdfA4, 1, "pdf"},
    {"Disegno SVG, vettoriale (*.svg)", Format::Svg, 1, "svg"},
    {"Immagine PNG 1x (*.png)", Format::Png, 1, "png"},
    {"Immagine PNG 2x (*.png)", Format::Png, 2, "png"},
    {"Immagine PNG 4x (*.png)", Format::Png, 4, "png"},
};

} // namespace

std::optional<cg::Window::DrawingFormat> formatOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Choice& c : choices)
        if (suffix == c.suffix) return c.format;
    return std::nullopt;
}

void paintClientArea(QPainter& painter, const ClientArea& area, qreal scale) {
    area.surface.paintDrawing(painter, scale);
    paintOver(painter, area.over, scale);
}

bool exportPng(const ClientArea& area, int scale, const QString& path) {
    QImage image = area.surface.imageAt(scale).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    {
        QPainter painter(&image);
        area.surface.paintAnnotations(painter, scale);
        paintOver(painter, area.over, scale);
    }
    image.setDotsPerMeterX(dotsPerMeter(scale));
    image.setDotsPerMeterY(dotsPerMeter(scale));
    return writeAtomically(
        path, [&](QIODevice& file) { return QImageWriter(&file, "PNG").write(image); });
}

namespace {

// An SVG file written as the drawing is replayed: a few runs at a time go to a QSvgGenerator of
// their own, whose elements are then written to the file and the generator dropped, so that a
// drawing of any length is never held whole in memory. Each generator's document is the same
// header and definitions, one group holding its elements, and the same end: the first one's
// header is kept and every one's elements are joined inside its group, each one's own
// definitions (gradients) beside them.
class SvgPieces final : public PaintTarget {
public:
    SvgPieces(QIODevice& file, QSize twips)
        : file_(file)
        , twips_(twips) {}
    QPainter& painter() override {
        if (runs_ >= runsAPiece && painter_.isActive()) ok_ = endPiece() && ok_;
        if (!painter_.isActive()) beginPiece();
        return painter_;
    }
    bool onPixels() const override { return false; }
    void painted(const QRectF&) override { ++runs_; }
    // Ends the file after what was painted last; false when any of it failed.
    bool finish() {
        if (painter_.isActive()) ok_ = endPiece() && ok_;
        return ok_ && !tail_.isEmpty() && put(tail_);
    }

private:
    // A long straight line laid out on the vectors' grid takes some thousands of points.
    static constexpr int runsAPiece = 32;

    void beginPiece() {
        buffer_.setData(QByteArray());
        const Printing* printing = qt::printing();
        if (printing)
            generator_ = printing->svg(buffer_, twips_, QRect(QPoint(0, 0), twips_), twipsPerInch,
                                       "Conigrafo");
        if (!generator_ || !buffer_.open(QIODevice::WriteOnly) ||
            !painter_.begin(generator_.get())) {
            ok_ = false;
            return;
        }
        // As paintInTwips() and Surface::paintDrawing() set the painter up.
        painter_.scale(twipsPerPixel / vectorScale, twipsPerPixel / vectorScale);
        painter_.save();
        painter_.setClipRect(QRectF(QPointF(0, 0), QSizeF(twips_) * (vectorScale / twipsPerPixel)),
                             Qt::IntersectClip);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        runs_ = 0;
    }
    bool endPiece() {
        const bool ended = painter_.end();
        buffer_.close();
        generator_.reset();
        const QByteArray svg = buffer_.data();
        buffer_.setData(QByteArray());
        const qsizetype defsStart = svg.indexOf("<defs>\n"), defsEnd = svg.indexOf("</defs>\n");
        const qsizetype bodyStart =
            defsEnd < 0 ? -1 : svg.indexOf(">\n", defsEnd + qsizetype(sizeof "</defs>\n") - 1);
        const qsizetype bodyEnd = svg.lastIndexOf("</g>");
        if (!ended || defsStart < 0 || defsStart > defsEnd || bodyStart < 0 || bodyEnd < bodyStart)
            return false;
        if (tail_.isEmpty()) {
            tail_ = svg.mid(bodyEnd);
            return put(svg.left(bodyEnd));
        }
        const qsizetype inside = defsStart + qsizetype(sizeof "<defs>\n") - 1;
        const bool noDefs = svg.mid(inside, defsEnd - inside).trimmed().isEmpty();
        return (noDefs || put(svg.mid(defsStart, defsEnd + 8 - defsStart))) &&
               put(svg.mid(bodyStart + 2, bodyEnd - bodyStart - 2));
    }
    bool put(const QByteArray& bytes) { return file_.write(bytes) == bytes.size(); }

    QIODevice& file_;
    QSize twips_;
    QBuffer buffer_;
    std::unique_ptr<QPaintDevice> generator_;
    QPainter painter_;
    int runs_ = 0;
    QByteArray tail_; // the first piece's end, once it is written
    bool ok_ = true;
};

} // namespace

bool exportSvg(const ClientArea& area, const QString& path) {
    if (!printing()) return false;
    return writeAtomically(path, [&](QIODevice& file) {
        SvgPieces pieces(file, area.surface.logicalSize() * twipsPerPixel);
        area.surface.replayDrawing(pieces, vectorScale, patternScale, vectorTolerance);
        QPainter& painter = pieces.painter();
        if (!painter.isActive()) return false;
        area.surface.paintAnnotations(painter, vectorScale);
        painter.restore();
        paintOver(painter, area.over, vectorScale);
        return pieces.finish();
    });
}

namespace {

// The table's lines from `y` down, in the painter's units, a new page whenever the next line
// would cross `bottom`; the new pages start at `top`.
bool paintLines(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines,
                const QFontMetricsF& metrics, QPointF at, double top, double bottom) {
    for (const QString& line : lines) {
        if (at.y() + metrics.lineSpacing() > bottom && at.y() > top) {
            if (!device.newPage()) return false;
            at.setY(top);
        }
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), line);
        at.ry() += metrics.lineSpacing();
    }
    return true;
}

} // namespace

bool paintSheets(QPainter& painter, QPagedPaintDevice& device, const ClientArea& area,
                 const QString& tableText, const QFont& tableFont) {
    // The painter's units are the device's dots, from the printable area's top-left corner.
    const qreal dotsPerTwip = device.logicalDpiX() / double(twipsPerInch);
    const QSizeF room = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const QSizeF drawing = QSizeF(area.surface.logicalSize()) * twipsPerPixel * dotsPerTwip;
    const qreal fit = shrinkToFit(drawing, room);
    painter.save();
    painter.scale(dotsPerTwip * fit, dotsPerTwip * fit);
    paintInTwips(painter, area);
    painter.restore();
    const QFont font = inPoints(tableFont);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &device);
    return paintLines(painter, device, tableText.split('\n'), metrics,
                      QPointF(0, drawing.height() * fit + textGap * dotsPerTwip), 0, room.height());
}

bool exportPdf(const ClientArea& area, const QString& tableText, const QFont& tableFont,
               const QString& path, bool a4) {
    return writeAtomically(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(twipsPerInch);
        pdf.setCreator("Conigrafo");
        pdf.setTitle("Conigrafo");
        if (a4) {
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            QPainter painter;
            if (!painter.begin(&pdf)) return false;
            return paintSheets(painter, pdf, area, tableText, tableFont) && painter.end();
        }
        const QFont font = inPoints(tableFont);
        const QFontMetricsF metrics(font, &pdf);
        const QStringList lines = tableText.split('\n');
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const QSizeF drawing = QSizeF(area.surface.logicalSize()) * twipsPerPixel;
        const double lineHeight = metrics.lineSpacing();
        const double width =
            std::min(largestPage, std::max(drawing.width(), widest) + 2 * pageMargin);
        const double height = std::min(largestPage, 2 * pageMargin + drawing.height() + textGap +
                                                        double(lines.size()) * lineHeight);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!pdf.setPageSize(QPageSize(QSizeF(width, height) / twipsPerInch, QPageSize::Inch,
                                       QString(), QPageSize::ExactMatch)))
            return false;

        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        painter.save();
        painter.translate(pageMargin, pageMargin);
        paintInTwips(painter, area);
        painter.restore();
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (!paintLines(painter, pdf, lines, metrics,
                        QPointF(pageMargin, pageMargin + drawing.height() + textGap), pageMargin,
                        height - pageMargin))
            return false;
        return painter.end();
    });
}

qreal shrinkToFit(QSizeF size, QSizeF room) {
    if (size.isEmpty()) return 1;
    const qreal fit = std::min({1.0, room.width() / size.width(), room.height() / size.height()});
    return std::max(0.0, fit);
}

bool printArea(QPagedPaintDevice& printer, const ClientArea& area) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int resolution = printer.logicalDpiX();
    const qreal dotsPerPixel = resolution / 96.0;
    const QSizeF size = QSizeF(area.surface.logicalSize()) * dotsPerPixel;
    const qreal fit =
        shrinkToFit(size, QSizeF(printer.pageLayout().paintRectPixels(resolution).size()));
    painter.scale(fit, fit);
    paintClientArea(painter, area, dotsPerPixel);
    return painter.end();
}

std::optional<cg::Window::ExportTarget> chooseExportTarget(
    QWidget* parent, ExportDialogState& state,
    const std::function<bool(const QString& question, const QString& title)>& replace) {
    const QString title = "Esporta disegno";
    QFileDialog dialog(parent, title, state.folder.isEmpty() ? QDir::homePath() : state.folder);
    speakItalian(dialog, QFileDialog::AcceptSave, "Esporta");
    QStringList filters;
    for (const Choice& c : choices)
        filters << c.filter;
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(state.choice, filters.front()));
    dialog.selectFile("disegno");

    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const int picked = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
        QString path = dialog.selectedFiles().front();
        // A name ending in a dot has no extension ("disegno." is "disegno", "x.pdf." is
        // "x.pdf"); a name that is nothing but dots or an extension (".pdf", a hidden file)
        // is asked again, the dialog back at the usual name.
        while (path.endsWith('.') && !QFileInfo(path).fileName().isEmpty())
            path.chop(1);
        if (QFileInfo(path).fileName().isEmpty() || QFileInfo(path).fileName().startsWith('.')) {
            dialog.selectFile("disegno");
            continue;
        }
        const QString suffix = QFileInfo(path).suffix().toLower();
        int choice = picked;
        if (suffix != choices[picked].suffix) {
            const auto named = std::find_if(std::begin(choices), std::end(choices),
                                            [&](const Choice& c) { return suffix == c.suffix; });
            if (named != std::end(choices))
                choice = int(named - std::begin(choices));
            else
                path += QString(".") + choices[picked].suffix;
        }
        state.folder = QFileInfo(path).absolutePath();
        state.choice = picked;
        if (QFileInfo::exists(path) && !replace(replaceQuestion(path), title)) continue;
        return cg::Window::ExportTarget{path.toStdString(), choices[choice].format,
                                        choices[choice].scale};
    }
}

} // namespace cg::qt
