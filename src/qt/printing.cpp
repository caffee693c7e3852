// The module's devices: Qt's printer, its print preview and its SVG generator.
#include "qt/printing_module.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

namespace cg::qt {
namespace {

bool hasDefaultPrinter() {
    // No printer at all answers first; with printers installed but none set as default, Qt returns
    // a null info and the answer is still no.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return false;
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool printOnDefault(const PaintPages& paint) {
    // Built without a printer's name, it stands for the system's default. It lives only for this
    // call, so paint must finish with it before returning.
    QPrinter printer(QPrinter::HighResolution);
    return paint(printer);
}

std::unique_ptr<QDialog> preview(QWidget* parent, const QPageLayout& layout, const QString& name,
                                 PaintPages paint) {
    // The dialog outlives this function and goes on using the printer, so it cannot be a local.
    // QObject emits destroyed after the dialog's own destructor has run, and the printer goes only
    // then.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageLayout(layout);
    printer->setDocName(name);
    auto dialog = std::make_unique<QPrintPreviewDialog>(printer, parent);
    // The dialog only borrows its printer.
    QObject::connect(dialog.get(), &QObject::destroyed, [printer] { delete printer; });
    // The connection owns the callback, so whatever that callback captures must live as long as
    // the dialog.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [paint = std::move(paint)](QPrinter* to) { paint(*to); });
    return dialog;
}

std::unique_ptr<QPaintDevice> svg(QIODevice& out, QSize size, QRect viewBox, int resolution,
                                  const QString& title) {
    auto generator = std::make_unique<QSvgGenerator>();
    // The generator keeps only the pointer: out must outlive the device returned.
    generator->setOutputDevice(&out);
    generator->setSize(size);
    generator->setViewBox(viewBox);
    generator->setResolution(resolution);
    generator->setTitle(title);
    return generator;
}

// Filled by position, so the order must follow the fields of Printing.
constexpr Printing functions{hasDefaultPrinter, printOnDefault, preview, svg};

} // namespace
} // namespace cg::qt

extern "C" {

// This name and the next are looked up as strings in printing_module.cpp: C linkage keeps them
// unmangled, and a renaming must be made in both places.
__attribute__((visibility("default"))) int conigrafoPrintingInterface() {
    return cg::qt::printingModuleInterface;
}

__attribute__((visibility("default"))) const cg::qt::Printing* conigrafoPrinting() {
    return &cg::qt::functions;
}
}
