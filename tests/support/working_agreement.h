// A command run as a click runs it and its worked solution made from what it recorded, so that
// the two can be held against each other: the exact results against the table's text, the
// refusal against the warning, the exact figure against the one drawn.
#pragma once

#include "commands/menu.h"
#include "commands/working.h"
#include "exact/text.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace cg::test {

struct WorkedRun {
    std::string written; // what the command added to the table
    bool warned = false;
    std::optional<Given> given;
    exact::Solution solution;
    std::vector<Figure> built; // by the command
};

// Runs the menu row with the typed answers, red at every prompt after them, and each question
// answered by `decide` (Yes when not told); then works out the Given the command recorded.
inline WorkedRun runAndWork(std::string_view menuName, const std::vector<std::string>& typed,
                            const std::function<bool(const RecordedBox&)>& decide = {}) {
    StartedForm s;
    s.win.respond = [&](std::size_t index, const RecordedPrompt&) {
        return index < typed.size() ? typed[index] : std::string("2");
    };
    s.win.decide = [&](std::size_t, const RecordedBox& box) { return decide ? decide(box) : true; };
    const std::size_t before = s.win.table.size();
    WorkedRun r;
    const MenuItem* item = findMenuItem(menuName);
    if (!item) return r;
    runMenuItem(s.form, *item);
    r.written = s.win.table.substr(before);
    r.warned = !s.win.warnings.empty();
    if (s.form.givens.empty()) return r;
    r.given = s.form.givens.back();
    r.solution = workingOf(*r.given);
    r.built.assign(s.form.figures.begin() + std::ptrdiff_t(r.given->figuresBefore),
                   s.form.figures.end());
    return r;
}

// Whether the two numbers are the same but for the last digits a double carries.
inline bool sameNumber(double worked, double drawn) {
    return std::fabs(worked - drawn) <= 1e-9 * std::max({1.0, std::fabs(worked), std::fabs(drawn)});
}

// What the run and its working disagree on, one text a fault: the command warned and the
// working did not refuse, or the other way round; a result's table text missing from what the
// command wrote, the texts looked for in the order of the results; a figure the working built
// that the command did not build with the same values.
inline std::vector<std::string> disagreements(const WorkedRun& r) {
    std::vector<std::string> faults;
    if (!r.given) return {"the command recorded no Given"};
    const exact::Solution& s = r.solution;
    if (r.warned != s.refused)
        faults.push_back(r.warned ? "the command warned, the working did not refuse"
                                  : "the working refused (" + s.reason + "), the command did not");
    if (r.warned || s.refused) return faults;
    std::size_t at = 0;
    for (const exact::Result& result : s.results) {
        if (result.tableText.empty()) continue;
        const std::size_t found = r.written.find(result.tableText, at);
        if (found == std::string::npos)
            faults.push_back("\"" + result.tableText + "\" (" + result.name.plain +
                             ") is not in the table after its place");
        else
            at = found + result.tableText.size();
    }
    for (const exact::ExactFigure& worked : s.figures) {
        const auto same = [&](const Figure& drawn) {
            if (drawn.kind != worked.kind || drawn.values.size() != worked.values.size())
                return false;
            for (std::size_t k = 0; k < drawn.values.size(); ++k) {
                const GiNaC::ex d = GiNaC::evalf(worked.values[k]);
                if (!GiNaC::is_a<GiNaC::numeric>(d) ||
                    !sameNumber(GiNaC::ex_to<GiNaC::numeric>(d).to_double(), drawn.values[k]))
                    return false;
            }
            return true;
        };
        if (std::none_of(r.built.begin(), r.built.end(), same))
            faults.push_back("the command built no figure like the working's");
    }
    return faults;
}

// The one way the two may part: the exact working finds a zero (equal squares, a zero
// determinant) where the command's doubles, off in their last digits because a typed decimal
// ("1,4") is no binary fraction, find a tiny number and go on to draw something huge. Whether
// the run is that case: the command drew, the working refused for one of these reasons, and
// some answer has decimals.
inline bool zeroTheDoublesMiss(const WorkedRun& r, const std::vector<std::string>& typed,
                               std::initializer_list<std::string_view> reasons) {
    if (r.warned || !r.solution.refused) return false;
    const bool decimals = std::any_of(typed.begin(), typed.end(), [](const std::string& t) {
        return t.find(',') != std::string::npos;
    });
    return decimals && std::any_of(reasons.begin(), reasons.end(), [&](std::string_view reason) {
               return r.solution.reason.starts_with(reason);
           });
}

// A text a user types for an ordinary number: a small whole number, now and then with a
// decimal after the comma.
template <class Random> std::string ordinaryNumber(Random& random) {
    const long whole = long(random() % 19) - 9;
    if (random() % 3 == 0) return std::to_string(whole) + "," + std::to_string(random() % 10);
    return std::to_string(whole);
}

// A menu row and how many numbers it asks, for the agreement property.
struct AgreementRow {
    const char* name;
    const char* menu;
    std::size_t answers;
    bool positive = false; // distances: their ordinary answers are positive
};

// Runs the row on sixty sets of ordinary answers from a fixed seed, the transverse-axis question
// answered either way at random and every other question Yes, and expects no disagreement but
// the one named (zeroTheDoublesMiss, for these reasons); `more` checks each run that drew. Some
// run must draw, or the answers were not ordinary.
inline void
expectAgreement(const AgreementRow& row, std::initializer_list<std::string_view> exactZeros,
                const std::function<void(const WorkedRun&, const std::string&)>& more = {}) {
    std::mt19937_64 random(20261224);
    int drew = 0;
    for (int run = 0; run < 60; ++run) {
        std::vector<std::string> typed;
        for (std::size_t k = 0; k < row.answers; ++k) {
            std::string t = ordinaryNumber(random);
            if (row.positive && t.starts_with('-')) t.erase(0, 1);
            typed.push_back(t);
        }
        const bool transverse = random() % 2 == 0;
        const WorkedRun r = runAndWork(row.menu, typed, [&](const RecordedBox& box) {
            return box.title == "Scelta asse trasverso" ? transverse : true;
        });
        std::string answers;
        for (const std::string& t : typed)
            answers += " \"" + t + "\"";
        answers += transverse ? " Sì" : " No";
        if (zeroTheDoublesMiss(r, typed, exactZeros)) continue;
        EXPECT_EQ(disagreements(r), std::vector<std::string>{}) << answers << "\n"
                                                                << r.written << "\n"
                                                                << exact::plainText(r.solution);
        if (r.warned || r.solution.refused) continue;
        ++drew;
        if (more) more(r, answers);
    }
    EXPECT_GT(drew, 0) << "no ordinary answers made a figure";
}

} // namespace cg::test
