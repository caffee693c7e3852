// The shape of the conic families' tables of worked solutions, with the figure each builds: exact
// results for simple answers and refusals in words, each case run through workingOf as the
// Svolgimento window runs it.
#pragma once

#include "commands/working.h"
#include "support/named_cases.h"
#include "support/time_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace cg::test::tables {

struct WorkingCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::vector<std::string> results; // lines under "Risultato", plain, in this order
    std::vector<std::string> table;   // every result's text in the table, in order
    Figure::Kind kind;
    std::vector<double> figure; // the values of the figure built
};

struct RefusalCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::string reason;
};

// The lines are among those under "Risultato", in their order; the table texts and the figure
// are all of them.
// Whether the LaTeX closes every brace it opens and gives every root something under it.
inline bool wellFormedLatex(const std::string& tex) {
    int depth = 0;
    for (std::size_t k = 0; k < tex.size(); ++k) {
        if (tex[k] == '\\' && k + 1 < tex.size() && (tex[k + 1] == '{' || tex[k + 1] == '}')) {
            ++k;
            continue;
        }
        depth += tex[k] == '{' ? 1 : tex[k] == '}' ? -1 : 0;
        if (depth < 0) return false;
    }
    return depth == 0 && tex.find("\\sqrt{}") == std::string::npos;
}

inline void expectWorked(const WorkingCase& c) {
    const exact::Solution s = workingOf({c.key, c.texts});
    ASSERT_FALSE(s.refused) << s.reason;
    EXPECT_TRUE(wellFormedLatex(exact::latex(s))) << exact::latex(s);
    ASSERT_FALSE(s.sections.empty());
    const exact::Section& result = s.sections.back();
    EXPECT_EQ(result.title, "Risultato");
    auto at = result.lines.begin();
    for (const std::string& line : c.results) {
        at = std::find_if(at, result.lines.end(),
                          [&](const exact::Text& t) { return t.plain == line; });
        EXPECT_NE(at, result.lines.end()) << "\"" << line << "\", in order, in\n"
                                          << exact::plainText(s);
        if (at == result.lines.end()) break;
    }
    std::vector<std::string> table;
    for (const exact::Result& r : s.results)
        if (!r.tableText.empty()) table.push_back(r.tableText);
    EXPECT_EQ(table, c.table);
    ASSERT_EQ(s.figures.size(), 1u);
    EXPECT_EQ(s.figures[0].kind, c.kind);
    ASSERT_EQ(s.figures[0].values.size(), c.figure.size());
    for (std::size_t k = 0; k < c.figure.size(); ++k)
        EXPECT_DOUBLE_EQ(
            GiNaC::ex_to<GiNaC::numeric>(GiNaC::evalf(s.figures[0].values[k])).to_double(),
            c.figure[k])
            << k;
}

inline void expectRefused(const RefusalCase& c) {
    const exact::Solution s = workingOf({c.key, c.texts});
    EXPECT_TRUE(s.refused);
    EXPECT_EQ(s.reason, c.reason);
    ASSERT_FALSE(s.sections.empty());
    EXPECT_EQ(s.sections.back().lines.back().plain, c.reason);
    EXPECT_TRUE(s.figures.empty());
}

} // namespace cg::test::tables

namespace cg::test::tables {

// Data as large and as small as a double holds, through a working: it ends within the bound
// the Svolgimento keeps, goes on in decimals (or refuses, in words), and writes no number the
// doubles could not hold.
struct FarCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    // A single datum stays within the digits an exact value may have: it goes on in decimals
    // only if the time runs out, as it may on a slow build.
    bool tooLong = true;
};

inline void expectEndsInDecimals(const FarCase& c) {
    exact::Solution s;
    EXPECT_LT(cpuTimeOf([&] {
                  s = workingOf({c.key, c.texts});
              }),
              within(std::chrono::milliseconds(100)));
    if (c.tooLong) {
        EXPECT_TRUE(s.decimalFrom || s.refused) << exact::plainText(s);
    }
    const std::string text = exact::plainText(s);
    for (const char* bad : {"nan", "inf", "NaN"})
        EXPECT_EQ(text.find(bad), std::string::npos) << text;
}

} // namespace cg::test::tables
