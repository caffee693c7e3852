// The table of cases a family's worked solutions are checked with: the lines under
// "Risultato" for simple data, each result's text in the results table, the figure built; and
// the refusals, with their reason in words.
#pragma once

#include "commands/working.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cg::test {

struct WorkingCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::vector<std::string> result; // the lines under "Risultato", plain
    std::vector<std::string> table;  // each result's text in the table, where it has one
    std::optional<Figure::Kind> built;
};

// The working went on to its results: these lines under "Risultato", these texts in the table.
inline void expectResults(const exact::Solution& s, const std::vector<std::string>& result,
                          const std::vector<std::string>& table) {
    ASSERT_FALSE(s.refused) << s.reason;
    ASSERT_FALSE(s.sections.empty());
    const exact::Section& last = s.sections.back();
    EXPECT_EQ(last.title, "Risultato");
    std::vector<std::string> lines;
    for (const exact::Text& line : last.lines)
        lines.push_back(line.plain);
    EXPECT_EQ(lines, result) << exact::plainText(s);
    std::vector<std::string> texts;
    for (const exact::Result& r : s.results)
        if (!r.tableText.empty()) texts.push_back(r.tableText);
    EXPECT_EQ(texts, table);
}

// The working gives the case's results and builds the figure the case names, or none.
inline void expectWorking(const WorkingCase& c) {
    const exact::Solution s = workingOf({c.key, c.texts});
    expectResults(s, c.result, c.table);
    ASSERT_EQ(s.figures.size(), c.built ? 1u : 0u);
    if (c.built) {
        EXPECT_EQ(s.figures[0].kind, *c.built);
    }
}

struct RefusalCase {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    std::string reason;
};

// The working refuses, its reason the last line, and builds nothing.
inline void expectRefusal(const RefusalCase& c) {
    const exact::Solution s = workingOf({c.key, c.texts});
    EXPECT_TRUE(s.refused);
    EXPECT_EQ(s.reason, c.reason);
    ASSERT_FALSE(s.sections.empty());
    EXPECT_EQ(s.sections.back().lines.back().plain, c.reason);
    EXPECT_TRUE(s.figures.empty());
}

} // namespace cg::test
