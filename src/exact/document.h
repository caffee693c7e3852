// The worked solution as a document of text: what the Svolgimento window shows and the answer
// key prints, with no algebra in it, so that the program can hold and show one without
// loading the exact library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cg::exact {

// The section titles, in the order a working takes them.
inline constexpr std::string_view givenTitle = "Dati";
inline constexpr std::string_view formulaTitle = "Formule";
inline constexpr std::string_view methodTitle = "Metodo";
inline constexpr std::string_view substitutionTitle = "Sostituzione";
inline constexpr std::string_view systemTitle = "Sistema";
inline constexpr std::string_view calculationTitle = "Calcolo";
inline constexpr std::string_view resultTitle = "Risultato";

// The line a working writes where it goes on in decimals.
inline constexpr std::string_view decimalsNotice =
    "Da qui in poi i valori sono dati in forma decimale: la forma esatta sarebbe troppo lunga.";

// One piece of working in its two forms: the plain text of the window and the LaTeX of the
// answer key (math mode, without the surrounding $).
struct Text {
    std::string plain, latex;

    Text() = default;
    // Signs and short pieces, the LaTeX made from the plain text: "−" is "-", "·" "\cdot",
    // "²" "^{2}", "±" "\pm", "≈" "\approx".
    Text(std::string_view plainText);
    Text(const char* plainText)
        : Text(std::string_view(plainText)) {}
    Text(std::string plainText, std::string latexText)
        : plain(std::move(plainText))
        , latex(std::move(latexText)) {}

    Text& operator+=(const Text& t) {
        plain += t.plain;
        latex += t.latex;
        return *this;
    }
    friend Text operator+(Text a, const Text& b) { return a += b; }
    bool operator==(const Text&) const = default;
};

// Words, which LaTeX sets upright inside math: "\\text{...}", its special characters escaped.
Text words(std::string_view italian);
// A text as LaTeX prints it literally: & % $ # _ { } escaped.
std::string latexEscaped(std::string_view text);
// The square root of a piece: "√(…)", LaTeX "\\sqrt{…}". (A "√" inside a plain piece takes only
// the bracket or the run of digits and letters that follows it within that piece.)
Text root(const Text& radicand);
// A name as the workings write it: "x1" is "x₁" (LaTeX "x_{1}"), "xC" x with C below.
Text name(std::string_view name);

struct Section {
    std::string title;
    std::vector<Text> lines;
};

struct Place {
    std::size_t section = 0, line = 0;
    bool operator==(const Place&) const = default;
};

struct Document {
    std::string heading;
    std::vector<Section> sections;
    // The command refused its answers, for this reason in words (also the last line).
    bool refused = false;
    std::string reason;
    // The notice from which on the values are decimals, when the exact form grew too large.
    std::optional<Place> decimalFrom;
};

// The document as the window shows it: the heading, each section's title and its lines.
std::string plainText(const Document& d);
// The document in LaTeX (amsmath): the heading, each section's title and its lines in one
// align* environment.
std::string latex(const Document& d);

} // namespace cg::exact
