/*
 * Puts the commands' questions, warnings and table lines through the window held by Form1. Table
 * text takes one path: entry and entryLine compose a line in appendLine, which passes it to
 * scrivitab. Further lines carry no number, so entry has to run before the entryLine calls that
 * belong to it.
 */
#include "frame/prompts.h"

#include "frame/conversions.h"
#include "frame/failure.h"
#include "frame/numbers.h"
#include "frame/reference.h"

#include <array>
#include <cmath>

namespace cg {

namespace {
constexpr std::string_view lineBreak = "\r\n";
}

std::string chiedi(Form1& f, std::string_view prompt, std::string_view title) {
    return f.win.inputBox(prompt, title, "", TwipPoint{6000, 6000});
}

void avvisoerrore(Form1& f, std::string_view text) {
    f.win.beep();
    f.win.okBox(text, "Avviso di errore");
}

bool domanda(Form1& f, std::string_view prompt, std::string_view title) {
    return f.win.yesNoBox(prompt, title);
}

void scrivitab(Form1& f, std::string_view text) {
    f.win.appendTable(text);
}

namespace {
void appendLine(Form1& f, std::string first, std::initializer_list<std::string_view> pieces) {
    std::string text(lineBreak);
    text += first;
    for (std::string_view p : pieces)
        text += p;
    scrivitab(f, text);
}
} // namespace

void entry(Form1& f, std::initializer_list<std::string_view> pieces) {
    // Raised before the number is written, so after a reset to 0 the first entry reads " 1", with
    // strText's leading blank.
    f.contatore += 1;
    f.beginEntry();
    appendLine(f, strText(f.contatore), pieces);
}

void entryLine(Form1& f, std::initializer_list<std::string_view> pieces) {
    appendLine(f, "", pieces);
}

Colour color(Form1& f) {
    static constexpr std::array<Colour, 8> colours = {0x000000, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                      0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (;;) {
        const std::string answer =
            chiedi(f,
                   "scegli un colore da 1 a 8: 1=nero,2=rosso,3=verde, 4=giallo, 5=blu, "
                   "6=fucsia, 7 celeste, 8 bianco",
                   "Colore");
        std::int16_t n = 0;
        // A Failure here ends the question with the warning and black, while a number outside 1 to
        // 8 only beeps and is asked again.
        try {
            n = toInteger16(Value(answer).num());
        } catch (const Failure&) {
            avvisoerrore(f);
            return 0;
        }
        // Answer 2 takes element 1, 0x0000FF: red sits in the low byte.
        if (n >= 1 && n <= 8) return colours[static_cast<std::size_t>(n) - 1];
        f.win.beep();
    }
}

} // namespace cg
