#include "commands/files.h"

#include <string>

namespace cg {

namespace {

std::string askFileName(Form1& f) {
    return f.win.inputBox("Scrivi il nome del file completo di percorso:", "nome del file",
                          "c:\\provaweb\\imm_bmp\\...", {});
}

} // namespace

// A name that cannot be written leaves everything as it was, without a word.
void saveDrawingCmd(Form1& f) {
    f.win.saveDrawing(askFileName(f));
}

// The box is shown before the name is asked; a file that cannot be read keeps the old picture.
void openDrawingCmd(Form1& f) {
    f.win.showPicture(true);
    f.win.loadPicture(askFileName(f));
}

void showDrawingCmd(Form1& f) {
    f.win.showPicture(true);
}
void hideDrawingCmd(Form1& f) {
    f.win.showPicture(false);
}

// A failure says so, naming the file, since the user chose it in a dialog and expects it.
void exportDrawingCmd(Form1& f) {
    const std::optional<Window::ExportTarget> target = f.win.askExportTarget();
    if (!target || f.win.exportDrawing(*target)) return;
    f.win.okBox("Impossibile scrivere il file \"" + target->path +
                    "\": il disegno non è stato esportato. Un file già presente con questo "
                    "nome non è stato modificato.",
                "Esporta disegno");
}

void printCmd(Form1& f) {
    switch (f.win.printMainWindow()) {
    case Window::PrintResult::Printed:
        break;
    case Window::PrintResult::NoPrinter:
        f.win.okBox("Nessuna stampante disponibile: il disegno non è stato stampato.", "Stampa");
        break;
    case Window::PrintResult::Failed:
        f.win.okBox("La stampa non è riuscita.", "Stampa");
        break;
    }
}

void exitCmd(Form1& f) {
    f.win.quit();
}

} // namespace cg
