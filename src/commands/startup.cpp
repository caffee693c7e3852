/*
 * Runs the opening of the program and the moves between its windows. form1Load prepares the
 * drawing while the main window is hidden and shows the start window, whose buttons lead to the
 * main window, to the help or out. The help text is put together from fixed lines and set once,
 * whichever way the help is first opened. The buttons are data, each row tying a window and a
 * place to one of the procedures here.
 */
#include "commands/startup.h"

#include "frame/reference.h"

#include <array>
#include <string_view>

namespace cg {

namespace {

void loadStartScreen(Form1& f) {
    f.win.setCaption(labels::startTitle, "Conigrafo");
    f.win.setCaption(labels::startAuthor, "di Dolvarte");
    f.win.boxOutline(WindowId::Start, 200, 200, 10000, 7000);
}

void showHelpWindow(Form1& f) {
    // The flag lives in the form, so the start button and the menu item share it and the text is
    // set only at the first opening.
    if (!f.helpLoaded) {
        f.win.setCaption(labels::helpText, helpText());
        f.helpLoaded = true;
    }
    f.win.show(WindowId::Help);
}

} // namespace

void form1Load(Form1& f) {
    f.win.hide(WindowId::Main);
    loadStartScreen(f);
    f.win.show(WindowId::Start);
    // Frame, ranges and rifdato are all set before riferiment runs. The large frame matches the
    // menu table, where "mnugrande" starts disabled.
    f.setFrame(largeFrame);
    f.xmin = -9;
    f.xmax = 9;
    f.ymin = -6.5;
    f.ymax = 6.5;
    f.rifdato = true;
    riferiment(f);
}

std::string helpText() {
    // Keep the size equal to the number of entries: a spare one would be empty and leave a blank
    // gap at the end of the text.
    static constexpr std::array<std::string_view, 6> lines = {
        "1) Tutti gli argomenti di studio si trovano nei menu e nei sottomenu",
        "2) Si hanno a disposizione due quadri, uno piccolo ed uno grande (menu File)",
        "3) Si può cambiare riferimento assegnando ascisse minima e masima e ordinate minima e "
        "massima",
        "4) Si può nascondere o mostrare la tabella dei calcoli (menu File)",
        "5) Si può scrivere e cancellare nella tabella",
        // What the function prompt reads beyond its seven examples.
        "6) In Funzioni si scrive un'espressione in x, anche dopo y= (2x+1, 3x^2, (x-1)(x+1), "
        "2,5sen(x), |x-1|, x^(1/3), mod(x;2)); funzioni: sin o sen, cos, tan o tg, cot o cotg, "
        "arcsen, arccos, arctg, sqrt, cbrt, abs, log o ln, exp, floor, ceil, round, int; "
        "costanti pi ed e",
    };
    std::string text;
    for (std::string_view line : lines) {
        // The break goes before every line but the first, so six lines get five breaks and none
        // trails.
        if (!text.empty()) text += "\r\n\r\n";
        text += line;
    }
    return text;
}

void startButton(Form1& f) {
    f.win.hide(WindowId::Start);
    f.win.show(WindowId::Main);
}

void startHelpButton(Form1& f) {
    f.win.hide(WindowId::Start);
    showHelpWindow(f);
}

void startExitButton(Form1& f) {
    f.win.quit();
}

void helpBackButton(Form1& f) {
    f.win.hide(WindowId::Help);
    f.win.show(WindowId::Start);
}

void showHelp(Form1& f) {
    showHelpWindow(f);
}

void showManual(Form1& f) {
    f.win.show(WindowId::Manual);
}

namespace {

// clang-format off
constexpr WindowButton buttons[] = {
    {.window = WindowId::Start, .name = "Command1", .caption = "&Inizio",
     .place = {1080, 6240, 1935, 615}, .procedure = startButton},
    {.window = WindowId::Start, .name = "Command2", .caption = "&Guida",
     .place = {4200, 6240, 1935, 615}, .procedure = startHelpButton},
    {.window = WindowId::Start, .name = "Command3", .caption = "&Exit",
     .place = {7200, 6240, 1935, 615}, .procedure = startExitButton},
    {.window = WindowId::Help, .name = "Command1", .caption = "&Indietro",
     .place = {2160, 5520, 1335, 615}, .procedure = helpBackButton},
};
// clang-format on

} // namespace

// Names repeat between windows: "Command1" is both "&Inizio" and "&Indietro", so a button is
// identified by window and name together.
std::span<const WindowButton> windowButtons() {
    return buttons;
}

} // namespace cg
