/*
 * Builds the HTML of the program's manual, in Italian: pageHtml makes the page of one menu and
 * indexHtml the list of all pages. For each command pageHtml writes a heading, the shortcut key if
 * there is one and the text; an example adds the boxes asked and the table lines, both from the
 * recorded run, and the figure. Captions and recorded texts go through escaped, while page.intro
 * and command.text are inserted as they are and so have to be HTML already.
 */
#include "commands/menu.h"
#include "handbook_pages.h"

#include <QString>

namespace cg::handbook {

namespace {

// A caption as the menu shows it, without the access letter's mark.
std::string shown(std::string_view caption) {
    std::string text;
    for (char c : caption)
        if (c != '&') text += c;
    return text;
}

std::string escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toHtmlEscaped().toStdString();
}

// The table's line breaks are "\r\n".
std::string tableLines(std::string_view table) {
    std::string out;
    for (char c : table)
        if (c != '\r') out += c;
    // Only line breaks are taken off the front, so the blank before the number of the first entry
    // stays.
    while (!out.empty() && out.front() == '\n')
        out.erase(0, 1);
    return escaped(out);
}

std::string caption(std::string_view item) {
    // An item that the menu table lacks is shown under its own name. The result is not escaped
    // yet; that is left to the callers.
    const MenuItem* row = findMenuItem(item);
    return row ? shown(row->caption) : std::string(item);
}

std::string head(std::string_view title) {
    return "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           escaped(title) +
           "</title>\n</head>\n<body>\n<p><a href=\"index.html\">Indice del manuale</a></p>\n";
}

} // namespace

std::string pageHtml(const Page& page, const std::vector<Ran>& ran) {
    const std::string menu = caption(page.menu);
    std::string html = head("Conigrafo: menu " + menu);
    html += "<h1>Menu " + escaped(menu) + "</h1>\n" + page.intro + "\n";
    for (std::size_t k = 0; k < page.commands.size(); ++k) {
        const Command& command = page.commands[k];
        const MenuItem* row = findMenuItem(command.item);
        // Such a command gets the menu's caption alone as its heading, not the same words twice
        // around the "›".
        const bool own = row && row->name == page.menu; // a menu that is a command of its own
        // A command shown by a second example is told apart by its figure's name.
        const std::string id = command.figure.empty() ? std::string(command.item) : command.figure;
        html += "<h2 id=\"" + id + "\">" +
                escaped(own ? menu : menu + " › " + caption(command.item)) + "</h2>\n";
        if (row && !row->shortcut.empty())
            html += "<p>Tasto: <b>" + escaped(row->shortcut) + "</b></p>\n";
        html += command.text + "\n";
        // Without an example there is no run to show, and the figure is left out too.
        if (!command.example) continue;
        // ran runs parallel to page.commands, so it needs an element at k for each command that
        // has an example.
        const Ran& r = ran[k];
        html += "<h3>Esempio svolto</h3>\n";
        if (!command.example->before.empty()) {
            html += "<p>Prima:";
            for (const Step& step : command.example->before)
                html += " <b>" + escaped(caption(step.item)) + "</b>";
            html += ".</p>\n";
        }
        if (!r.asked.empty()) {
            html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                    "<tr><th>Finestra</th><th>Domanda</th><th>Risposta</th></tr>\n";
            // A notice asks nothing, so its answer cell reads OK and box.answer is not used.
            for (const AskedBox& box : r.asked)
                html += "<tr><td>" + escaped(box.title) + "</td><td>" + escaped(box.prompt) +
                        "</td><td>" +
                        (box.kind == "notice" ? std::string("OK")
                                              : "<b>" + escaped(box.answer) + "</b>") +
                        "</td></tr>\n";
            html += "</table>\n";
        }
        if (!r.table.empty())
            html += "<p>Nella tabella dei calcoli:</p>\n<pre>" + tableLines(r.table) + "</pre>\n";
        // The name serves twice, as the id of the heading and as the name of the PNG in the figure
        // folder beside the page.
        if (!command.figure.empty())
            html += "<p><img src=\"figure/" + command.figure + ".png\" alt=\"La figura di " +
                    escaped(caption(command.item)) + "\"></p>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

std::string indexHtml() {
    std::string html = head("Manuale di Conigrafo");
    html += "<h1>Manuale di Conigrafo</h1>\n"
            "<p>Conigrafo disegna le figure della geometria analitica del piano. Si sceglie un "
            "comando da un menu della finestra principale, si risponde alle domande una alla "
            "volta e si sceglie un colore: la figura compare nel riferimento e la sua "
            "descrizione, numerata, nella tabella dei calcoli a destra. I numeri si scrivono "
            "con la virgola o con il punto: <code>2,5</code> e <code>2.5</code> sono lo stesso "
            "numero. Annulla, o una risposta vuota, interrompe il comando.</p>\n"
            "<p>Ogni pagina descrive un menu: per ogni comando le domande, con le parole esatte "
            "del programma, un esempio svolto e la sua figura. Il campo <b>Cerca</b> in alto "
            "trova una parola in tutte le pagine (Invio o F3 per la successiva).</p>\n<ul>\n";
    // page.file is used as the link just as it stands, and head links each page back to
    // index.html, so the pages and the index belong in one folder.
    for (const Page& page : pages())
        html += "<li><a href=\"" + page.file + "\">" + escaped(caption(page.menu)) + "</a></li>\n";
    html += "</ul>\n</body>\n</html>\n";
    return html;
}

} // namespace cg::handbook
