// The agreement of a command's worked solution with what the command itself wrote and built:
// run it on answers, work out what it recorded it was given, and compare every result the
// table writes with the table's own text, every exact figure with the figure it recorded.
#pragma once

#include "commands/menu.h"
#include "commands/working.h"
#include "exact/text.h"
#include "frame/numbers.h"
#include "support/started_form.h"
#include "support/working_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace cg::test {

// A number a student types for a coordinate, a slope or a shift: hundredths between lo and hi,
// as often whole or in tenths, written with a decimal comma (now and then a point).
inline std::string ordinaryNumber(std::mt19937& random, int lo = -9, int hi = 9) {
    long hundredths = std::uniform_int_distribution<long>(lo * 100L, hi * 100L)(random);
    const int digits = std::uniform_int_distribution<int>(0, 2)(random);
    if (digits == 0) hundredths = hundredths / 100 * 100;
    if (digits == 1) hundredths = hundredths / 10 * 10;
    const bool negative = hundredths < 0;
    const long a = negative ? -hundredths : hundredths;
    std::string text = (negative ? "-" : "") + std::to_string(a / 100);
    if (a % 100 != 0) {
        std::string decimals = std::to_string(100 + a % 100).substr(1);
        if (decimals.back() == '0') decimals.pop_back();
        text += (std::uniform_int_distribution<int>(0, 9)(random) == 0 ? "." : ",") + decimals;
    }
    return text;
}

// The lines under "Risultato", plain; each result's text in the table (those the table
// writes); each exact figure as its kind's name and its values laid out.
inline std::vector<std::string> resultLines(const exact::Solution& s) {
    std::vector<std::string> out;
    for (const exact::Section& section : s.sections)
        if (section.title == exact::resultTitle)
            for (const exact::Text& line : section.lines)
                out.push_back(line.plain);
    return out;
}

inline std::vector<std::string> tableTexts(const exact::Solution& s) {
    std::vector<std::string> out;
    for (const exact::Result& r : s.results)
        if (!r.tableText.empty()) out.push_back(r.tableText);
    return out;
}

inline std::vector<std::string> figureTexts(const exact::Solution& s) {
    std::vector<std::string> out;
    for (const exact::ExactFigure& f : s.figures) {
        static constexpr const char* kinds[] = {
            "Point",    "Segment",       "Line",       "Circle",
            "Ellipse",  "Hyperbola",     "HyperbolaY", "EquilateralHyperbola",
            "Parabola", "FunctionGraph", "Polygon",    "Copy"};
        std::string text = std::string(kinds[static_cast<int>(f.kind)]) + ":";
        for (const exact::ex& v : f.values)
            text += " " + exact::layout(exact::simplest(v)).plain;
        out.push_back(text);
    }
    return out;
}

// A working case whose figures are checked too, laid out, every one the command builds.
struct BuildingCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::vector<std::string> result, table, figures;
};

inline void expectBuilding(const BuildingCase& c) {
    expectWorking({c.name, c.key, c.texts, c.result, c.table}, std::nullopt);
    EXPECT_EQ(figureTexts(workingOf({c.key, c.texts})), c.figures);
}

// The working of the case gone on in decimals from its first value (no time to spend): it
// ends as the exact one does, with the same texts in the table and as many figures.
inline void expectSameInDecimals(const BuildingCase& c) {
    const exact::Solution exact = workingOf({c.key, c.texts});
    const exact::Solution decimals =
        workingOf({c.key, c.texts}, {.digits = 400, .time = std::chrono::milliseconds(0)});
    ASSERT_FALSE(decimals.refused) << decimals.reason;
    EXPECT_TRUE(decimals.decimalFrom.has_value());
    EXPECT_EQ(tableTexts(decimals), tableTexts(exact));
    EXPECT_EQ(decimals.figures.size(), exact.figures.size());
}

// What one run of a command left: the entry it wrote, the figures it recorded and the working
// of the last Given it recorded.
struct Worked {
    std::string entry;
    std::vector<Figure> figures;
    bool gave = false;
    exact::Solution solution;
};

// Runs the row of that menu name on the started form with the answers queued (questions get
// No), as a click does.
inline Worked runAndWork(StartedForm& s, std::string_view menuName,
                         const std::vector<std::string>& answers) {
    const MenuItem* item = findMenuItem(menuName);
    EXPECT_NE(item, nullptr) << menuName;
    if (!item) return {};
    const std::size_t tableBefore = s.win.table.size(), figuresBefore = s.form.figures.size();
    const std::size_t givensBefore = s.form.givens.size();
    s.win.answers.assign(answers.begin(), answers.end());
    runMenuItem(s.form, *item);
    Worked w;
    w.entry = s.win.table.substr(std::min(tableBefore, s.win.table.size()));
    w.figures.assign(s.form.figures.begin() + static_cast<std::ptrdiff_t>(figuresBefore),
                     s.form.figures.end());
    w.gave = s.form.givens.size() > givensBefore;
    if (w.gave) w.solution = workingOf(s.form.givens.back());
    return w;
}

// How far the command's own doubles may lie from the exact values: the typed decimals read as
// doubles, a translation held in single precision, the program's π = 3,14159.
struct Slack {
    double relative = 0, absolute = 0;
    double at(double v) const { return relative * std::fabs(v) + absolute; }
};

// Where a result's text in the table starts its number, and how finely that number is
// written: half a hundredth for cambia and the pattern, half the fifteenth significant digit
// for a Str-style number.
struct Shown {
    std::string label;
    double halfUnit = 0;
};

inline std::optional<Shown> shownAs(const exact::Result& r, const std::vector<double>& d) {
    std::optional<Shown> found;
    const auto take = [&](const std::string& written, double halfUnit) {
        if (!r.tableText.ends_with(written)) return;
        if (!found || found->halfUnit < halfUnit)
            found = Shown{r.tableText.substr(0, r.tableText.size() - written.size()), halfUnit};
    };
    if (d.size() == 2) {
        take(cambia(d[0]) + ";" + cambia(d[1]) + ")", 0.005);
    } else if (d.size() == 1) {
        take(cambia(d[0]), 0.005);
        take(pattern(d[0]), 0.005);
        const double magnitude = d[0] == 0 ? 0 : std::floor(std::log10(std::fabs(d[0])));
        take(strText(d[0]), 0.5 * std::pow(10.0, magnitude - 14));
    }
    return found;
}

// The numbers written after each place the entry has the label: one, or the two coordinates
// of "x;y)".
inline std::vector<std::vector<double>> numbersAfter(const std::string& entry,
                                                     const std::string& label, std::size_t count) {
    std::vector<std::vector<double>> out;
    const auto numberAt = [&](std::size_t& at) -> std::optional<double> {
        const std::size_t from = at;
        // A number text: a blank only before it, as Str-style numbers start.
        while (at < entry.size() &&
               std::string_view("0123456789+-.,E ").find(entry[at]) != std::string_view::npos &&
               !(at > from && entry[at] == ' '))
            ++at;
        return parseNumber(std::string_view(entry).substr(from, at - from));
    };
    for (std::size_t at = entry.find(label); at != std::string::npos;
         at = entry.find(label, at + 1)) {
        std::size_t k = at + label.size();
        std::vector<double> numbers;
        for (std::size_t n = 0; n < count; ++n) {
            if (n > 0 && (k >= entry.size() || entry[k++] != ';')) break;
            const std::optional<double> v = numberAt(k);
            if (!v) break;
            numbers.push_back(*v);
        }
        if (numbers.size() == count) out.push_back(numbers);
    }
    return out;
}

// Whether the entry writes the result as the command's doubles would, they lying within the
// slack of the exact values: each number within the slack and half its last digit of the
// exact value, so that only a value at a rounding edge may be written on its other side.
inline bool writtenWithin(const std::string& entry, const exact::Result& r, const Slack& slack) {
    std::vector<double> d;
    for (const exact::ex& v : r.values)
        if (const std::optional<double> x = exact::doubleOf(v)) d.push_back(*x);
    if (d.size() != r.values.size()) return false;
    const std::optional<Shown> shown = shownAs(r, d);
    if (!shown) return false;
    for (const std::vector<double>& written : numbersAfter(entry, shown->label, d.size())) {
        bool close = true;
        for (std::size_t k = 0; k < d.size(); ++k)
            close = close &&
                    std::fabs(written[k] - d[k]) <= slack.at(d[k]) + shown->halfUnit * (1 + 1e-9);
        if (close) return true;
    }
    return false;
}

// Expects every result the table writes to be in the entry as the working writes it, or
// written within the slack (a value at a rounding edge, which the command's own doubles put on
// its other side); and the working's figures to be the command's, each value
// within the slack.
inline void expectAgreement(const Worked& w, const Slack& slack) {
    ASSERT_TRUE(w.gave) << "no Given recorded";
    const exact::Solution& s = w.solution;
    ASSERT_FALSE(s.refused) << s.reason << "\n" << exact::plainText(s);
    for (const exact::Result& r : s.results) {
        if (r.tableText.empty() || w.entry.find(r.tableText) != std::string::npos) continue;
        EXPECT_TRUE(writtenWithin(w.entry, r, slack)) << r.tableText << " not in\n"
                                                      << w.entry << "\n"
                                                      << exact::plainText(s);
    }
    ASSERT_EQ(s.figures.size(), w.figures.size()) << exact::plainText(s);
    for (std::size_t k = 0; k < s.figures.size(); ++k) {
        EXPECT_EQ(s.figures[k].kind, w.figures[k].kind) << k;
        ASSERT_EQ(s.figures[k].values.size(), w.figures[k].values.size()) << k;
        for (std::size_t i = 0; i < s.figures[k].values.size(); ++i) {
            const std::optional<double> exact = exact::doubleOf(s.figures[k].values[i]);
            ASSERT_TRUE(exact.has_value()) << k << " " << i;
            const double made = w.figures[k].values[i];
            EXPECT_NEAR(*exact, made, slack.at(made)) << "figure " << k << ", value " << i << "\n"
                                                      << exact::plainText(s);
        }
    }
}

} // namespace cg::test
