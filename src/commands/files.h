// The commands that act on whole pictures: save, open, show, hide, print, end. Commands of
// their own, beside the menu table: they draw no figure.
#pragma once

#include "frame/form1.h"

namespace cg {

void saveDrawingCmd(Form1& f);
void openDrawingCmd(Form1& f);
void showDrawingCmd(Form1& f);
void hideDrawingCmd(Form1& f);
void exportDrawingCmd(Form1& f);
void printCmd(Form1& f);
void exitCmd(Form1& f);

} // namespace cg
