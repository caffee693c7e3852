/*
 * Shows, hides or empties the results table; showing and hiding also swap which of the two menu
 * items is enabled, so they stay opposite.
 */
#include "commands/table_commands.h"

#include "frame/reference.h"

namespace cg {

void showTableCmd(Form1& f) {
    f.win.showTable(true);
    f.win.setEnabled("mnunascondi", true);
    f.win.setEnabled("mnumostra", false);
}

void hideTableCmd(Form1& f) {
    f.win.showTable(false);
    f.win.setEnabled("mnunascondi", false);
    f.win.setEnabled("mnumostra", true);
}

void clearTable(Form1& f) {
    f.contatore = 0;
    f.rifdato = true;
    f.win.setTableText("");
    riferiment(f);
}

} // namespace cg
