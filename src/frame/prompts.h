// How every command talks to the user: prompts, the warning, questions, the colour, and the
// results table.
#pragma once

#include "frame/form1.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace cg {

// An input box at (6000, 6000) twips with no default text; the empty text on Cancel.
std::string chiedi(Form1& f, std::string_view prompt, std::string_view title);

inline constexpr std::string_view datiErrati = "Sono stati immessi dati errati";

// A beep, then the warning box about bad data; a command may give the warning its own text.
void avvisoerrore(Form1& f, std::string_view text = datiErrati);

// A Yes/No question; true for Yes. A few questions carry a title of their own.
bool domanda(Form1& f, std::string_view prompt, std::string_view title = "Avviso di scelta");

// Appends to whatever the table holds now, the user's own edits included.
void scrivitab(Form1& f, std::string_view text);

// Starts a numbered entry: increases contatore, then appends a line break, the entry number
// and the pieces of the first line.
void entry(Form1& f, std::initializer_list<std::string_view> pieces);
// A further line of the entry: a line break and the pieces.
void entryLine(Form1& f, std::initializer_list<std::string_view> pieces);

// Asks one of the eight colours until the answer is 1 to 8; black after a bad answer.
Colour color(Form1& f);

} // namespace cg
