/*
 * Builds each piece of a worked solution in two parallel forms, plain text and LaTeX, and joins
 * the pieces into a whole document in either form. Short pieces have their LaTeX derived from the
 * plain text by latexOf; roots, names and words build both forms themselves. The two document
 * writers then only pick one form of each line and add the layout around it.
 */
#include "exact/document.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace cg::exact {

namespace {

const char* const subscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// The LaTeX of a plain piece: its signs as LaTeX writes them, a root's radicand (a bracket or
// a run of digits and letters) in braces.
std::string latexOf(std::string_view p) {
    // The signs take several bytes in UTF-8, so they are matched as string prefixes and skipped by
    // their full length.
    static constexpr std::pair<std::string_view, std::string_view> signs[] = {
        {"−", "-"},    {"·", "\\cdot "},  {"²", "^{2}"}, {"³", "^{3}"},
        {"±", "\\pm"}, {"≈", "\\approx"}, {"₀", "_{0}"}, {"₁", "_{1}"},
        {"₂", "_{2}"}, {"₃", "_{3}"},     {"₄", "_{4}"}, {"₅", "_{5}"},
        {"₆", "_{6}"}, {"₇", "_{7}"},     {"₈", "_{8}"}, {"₉", "_{9}"}};
    static constexpr std::string_view rootSign = "√";
    std::string out;
    for (std::size_t i = 0; i < p.size();) {
        if (p.substr(i).starts_with(rootSign)) {
            i += rootSign.size();
            std::size_t j = i;
            std::string_view radicand;
            if (j < p.size() && p[j] == '(') {
                int depth = 0;
                // Counting depth finds the bracket that closes the first one, so inner brackets
                // stay within the radicand: √(a+(b)) takes a+(b).
                for (; j < p.size(); ++j) {
                    depth += p[j] == '(' ? 1 : p[j] == ')' ? -1 : 0;
                    if (depth == 0) break;
                }
                if (j == p.size()) {
                    // The bracket closes in another piece: the sign alone, as text sets it.
                    out += "\\surd ";
                    // The index already stands past the root sign, so the open bracket and what
                    // follows are translated as ordinary text.
                    continue;
                }
                radicand = p.substr(i + 1, j - i - 1);
                i = j + 1;
            } else {
                while (j < p.size() &&
                       (std::isalnum(static_cast<unsigned char>(p[j])) || p[j] == ','))
                    ++j;
                radicand = p.substr(i, j - i);
                i = j;
            }
            // The radicand goes through the same translation, which handles nested roots and
            // signs: √2,5 becomes \sqrt{2{,}5}.
            out += "\\sqrt{" + latexOf(radicand) + "}";
            continue;
        }
        bool done = false;
        for (const auto& [sign, tex] : signs)
            if (p.substr(i).starts_with(sign)) {
                out += tex;
                i += sign.size();
                // A command ends at a letter or digit only with a blank between.
                if (tex.starts_with('\\') && !tex.ends_with(' ') && i < p.size() &&
                    std::isalnum(static_cast<unsigned char>(p[i])))
                    out += ' ';
                done = true;
                break;
            }
        if (done) continue;
        // A decimal comma, not punctuation: no space after it in math.
        const auto digit = [&](std::size_t k) {
            return k < p.size() && std::isdigit(static_cast<unsigned char>(p[k]));
        };
        // Digits are needed on both sides: "2,5" becomes 2{,}5, while the comma of "x, y" stays as
        // it is.
        if (p[i] == ',' && i > 0 && digit(i - 1) && digit(i + 1))
            out += "{,}";
        else
            out += p[i];
        ++i;
    }
    return out;
}

} // namespace

Text::Text(std::string_view plainText)
    : plain(plainText)
    , latex(latexOf(plainText)) {}

// Wraps each finished form separately, so the radicand may be made of several joined pieces.
Text root(const Text& radicand) {
    return {"√(" + radicand.plain + ")", "\\sqrt{" + radicand.latex + "}"};
}

Text name(std::string_view n) {
    // An empty name must leave here, because front() below needs at least one character.
    if (n.size() <= 1) return Text(n);
    std::string plain(1, n.front()), index(n.substr(1));
    const bool digits =
        std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Only an index made wholly of digits is lowered in the plain form: "x12" gives x₁₂, but "xC"
    // stays xC. LaTeX lowers both.
    if (digits)
        for (const char c : index)
            plain += subscripts[c - '0'];
    else
        plain += index;
    return {plain, std::string(1, n.front()) + "_{" + index + "}"};
}

std::string latexEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&' || c == '%' || c == '$' || c == '#' || c == '_' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    return out;
}

Text words(std::string_view italian) {
    // Only the LaTeX form is escaped; the window shows the words as they are.
    return {std::string(italian), "\\text{" + latexEscaped(italian) + "}"};
}

std::string plainText(const Document& s) {
    std::string out = s.heading;
    for (const Section& section : s.sections) {
        // The blank line separates blocks, so a document without a heading does not start with
        // one.
        if (!out.empty()) out += "\n\n";
        out += section.title;
        for (const Text& line : section.lines)
            out += "\n    " + line.plain;
    }
    return out;
}

std::string latex(const Document& s) {
    std::string out;
    if (!s.heading.empty()) out += "\\subsection*{" + latexEscaped(s.heading) + "}\n";
    for (const Section& section : s.sections) {
        out += "\\paragraph{" + section.title + "}\n\\begin{align*}\n";
        // Rows are separated, not ended, by the double backslash: one after the last row would add
        // an empty line. The leading & lines the rows up at their left edge.
        for (std::size_t k = 0; k < section.lines.size(); ++k)
            out +=
                "  & " + section.lines[k].latex + (k + 1 < section.lines.size() ? " \\\\\n" : "\n");
        out += "\\end{align*}\n";
    }
    return out;
}

} // namespace cg::exact
