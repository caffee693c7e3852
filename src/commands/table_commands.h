// The commands on the results table as a whole: show it, hide it, empty it.
#pragma once

#include "frame/form1.h"

namespace cg {

void showTableCmd(Form1& f);
void hideTableCmd(Form1& f);
void clearTable(Form1& f);

} // namespace cg
