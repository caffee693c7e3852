// The drawing out of the window: exported as PDF or SVG vectors or as a PNG image at a chosen
// scale, and the main window's client area on a printer, both painted from the surface's
// vectors at the resolution of what they go to. Widgets over the drawing (the picture box, the
// table) are painted as themselves: a loaded picture stays the bitmap it is, the table's text
// stays text.
#pragma once

#include "frame/window.h"
#include "qt/surface.h"

#include <QFont>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace cg::qt {

// The drawing and the widgets lying over it, children of the widget the surface fills.
struct ClientArea {
    const Surface& surface;
    std::span<QWidget* const> over; // only the visible ones are painted
};

// The format a file name's extension names (".pdf", ".svg", ".png", in any case); none for
// another.
std::optional<cg::Window::DrawingFormat> formatOfName(const QString& path);

// Paints the area into the painter's coordinates, a logical pixel being `scale` units.
void paintClientArea(QPainter& painter, const ClientArea& area, qreal scale);

// An image of `scale` pixels to each logical pixel, marked as 96 dots per inch times the scale
// so that it prints at the window's size.
bool exportPng(const ClientArea& area, int scale, const QString& path);
// Vectors in twips, the drawing at its true size.
bool exportSvg(const ClientArea& area, const QString& path);
// One page as wide as the drawing (or the table's widest line) holding the drawing at its true
// size and the table's text below it, further pages when the text runs longer than a page can;
// or A4 pages laid out as paintSheets() does, portrait.
bool exportPdf(const ClientArea& area, const QString& tableText, const QFont& font,
               const QString& path, bool a4 = false);

// The drawing at the top of the device's page, at its true size or shrunk to fit the page,
// the table's text below it, going on to new pages as they fill: the layout of the PDF export
// on any page (a printer's, an A4 sheet). False when painting failed.
bool paintSheets(QPainter& painter, QPagedPaintDevice& device, const ClientArea& area,
                 const QString& tableText, const QFont& font);

// The scale that brings a drawing of `size` within `room`, keeping its proportions: 1 when it
// fits already, never larger; 1 for an empty drawing, 0 when there is no room.
qreal shrinkToFit(QSizeF size, QSizeF room);

// Prints the area at its true size (a pixel is 15 twips on paper), landscape, at the top-left
// of the printable area, shrunk by shrinkToFit when that area is smaller; false when printing
// failed.
bool printArea(QPagedPaintDevice& printer, const ClientArea& area);

// The folder and the kind of file the export dialog opens with: the last ones chosen.
struct ExportDialogState {
    QString folder;
    int choice = 0;
};

// Asks with the toolkit's file dialog; the format is the one the name's extension says, or
// the one picked in the dialog, whose extension is then added. `replace` is asked before an
// existing file is chosen, and on No the dialog opens again. Nothing when cancelled.
std::optional<cg::Window::ExportTarget> chooseExportTarget(
    QWidget* parent, ExportDialogState& state,
    const std::function<bool(const QString& question, const QString& title)>& replace);

} // namespace cg::qt
