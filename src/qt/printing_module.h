// Printing and SVG, which take Qt's print support and SVG libraries, as a module of their own
// loaded the first time either is needed: the program's start then links neither. The window
// paints; the module makes the devices it paints on.
#pragma once

#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QDialog;
class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QWidget;

namespace cg::qt {

// Paints pages on a printer; false when painting failed.
using PaintPages = std::function<bool(QPagedPaintDevice&)>;

// What the module makes, as functions of its own (the structure is laid out by this build:
// the module's interface version changes with it).
struct Printing {
    // Whether the system has a printer to print on without asking.
    bool (*hasDefaultPrinter)();
    // Paints on the default printer at its high resolution; false when painting failed.
    bool (*printOnDefault)(const PaintPages& paint);
    // Qt's print preview of pages laid out so, the document named so, painted afresh whenever
    // the dialog asks (a change of page or orientation, and once more when printed).
    std::unique_ptr<QDialog> (*preview)(QWidget* parent, const QPageLayout& layout,
                                        const QString& name, PaintPages paint);
    // A device writing SVG into `out` (not yet open), of that size, view box, resolution in
    // dots per inch and title.
    std::unique_ptr<QPaintDevice> (*svg)(QIODevice& out, QSize size, QRect viewBox, int resolution,
                                         const QString& title);
};

inline constexpr std::string_view printingModuleFile = "conigrafo-printing.so";
inline constexpr int printingModuleInterface = 1;
extern "C" {
using PrintingFunction = const Printing*();
}

// The module's functions, from the program's module folders (or linked into the program, as
// the tests link them); null when it cannot be loaded, printingProblem() then saying why.
const Printing* printing();
std::string printingProblem();

} // namespace cg::qt
