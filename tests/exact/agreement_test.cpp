// The agreement of every worked solution with the table, as a property: every menu row whose
// command records what it worked from is run with random ordinary answers, and the decimal of
// each exact result, as the table writes it, must be the table's text for that value. A
// family's commands are checked as soon as they record their Givens and their solvers are in
// the table of workings; nothing here names them.
#include "commands/working.h"
#include "frame/numbers.h"
#include "support/exercise.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cg::test {
namespace {

// Ordinary answers: small whole numbers, halves and tenths, as exercises give them.
class OrdinaryAnswers {
public:
    explicit OrdinaryAnswers(std::uint64_t seed)
        : random_(seed) {}

    std::string number() {
        const int whole = std::uniform_int_distribution(-6, 6)(random_);
        switch (std::uniform_int_distribution(0, 3)(random_)) {
        case 0:
            return std::to_string(whole) + ",5";
        case 1:
            return std::to_string(whole) + "," + std::to_string(pick(1, 9));
        default:
            return std::to_string(whole);
        }
    }
    bool yes() { return pick(0, 1) == 1; }
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

private:
    std::mt19937_64 random_;
};

// Where the table's double and the exact value may be written differently, for a reason:
// an exact value on a rounding boundary (a third decimal of exactly 5), which the command's
// doubles may reach from either side; an exact zero, which they may leave as a tiny negative
// ("-0"); a Str-style number (decimal point), whose fifteen digits show the doubles' rounding
// of the typed decimals ("8,1" is no double: −7/−8,1 is written .864197530864198, the exact
// 70/81 .864197530864197), or an exact zero left as a tiny number (1.11022302462516E-16).
bool roundsEitherWay(const GiNaC::ex& value, const std::string& exact, const std::string& table) {
    if (exact == "0" && table == "-0") return true;
    if (table.find('.') != std::string::npos || table.find('E') != std::string::npos) {
        const std::optional<double> e = parseNumber(exact), t = parseNumber(table);
        return e && t && std::fabs(*e - *t) <= 1e-13 + 1e-14 * std::fabs(*e);
    }
    if (!GiNaC::is_a<GiNaC::numeric>(value)) return false;
    const GiNaC::numeric v = GiNaC::ex_to<GiNaC::numeric>(value);
    if (!v.is_rational() || !(v * 1000).is_integer() || (v * 100).is_integer()) return false;
    const GiNaC::numeric thousandths = GiNaC::abs(v * 1000);
    if (!GiNaC::irem(thousandths, 10).is_equal(5)) return false;
    const GiNaC::numeric step(1, 1000);
    return table == exact::decimal(v + step) || table == exact::decimal(v - step);
}

// The `count` numbers written in the table right after each `label`, joined by ";" as the
// table joins coordinates.
std::vector<std::string> valuesAfter(const std::string& entry, const std::string& label,
                                     std::size_t count) {
    // A Str-style number starts with a blank when it is not negative and has a decimal point.
    const auto numberChar = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '-' || c == 'E' ||
               c == '+' || c == '.';
    };
    std::vector<std::string> out;
    for (std::size_t at = entry.find(label); at != std::string::npos;
         at = entry.find(label, at + 1)) {
        std::size_t end = at + label.size();
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) {
                if (end >= entry.size() || entry[end] != ';') break;
                ++end;
            }
            if (end < entry.size() && entry[end] == ' ') ++end;
            while (end < entry.size() && numberChar(entry[end]))
                ++end;
        }
        out.push_back(entry.substr(at + label.size(), end - at - label.size()));
    }
    return out;
}

// A result's table text split into its label and values: "r=1,41" is "r=" and "1,41";
// "C(1;-1)" is "C(" and "1;-1".
struct Expected {
    std::string label, values;
};
Expected split(const exact::Result& r) {
    std::string values;
    for (std::size_t k = 0; k < r.decimals.size(); ++k)
        values += (k ? ";" : "") + r.decimals[k];
    const std::size_t at = r.tableText.rfind(values);
    return {r.tableText.substr(0, at), values};
}

struct Disagreement {
    std::string command, answers, what;
};

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += (out.empty() ? "\"" : " \"") + t + "\"";
    return out;
}

TEST(Agreement, EveryExactResultIsTheTablesTextForItsValue) {
    const int trials = 150;
    std::vector<Disagreement> wrong;
    std::set<std::string, std::less<>> compared; // the solvers whose results were compared
    std::map<std::string, int> eitherWay;        // the rounding cases let through, per solver
    for (const MenuItem* row : commandRows()) {
        for (int trial = 0; trial < trials; ++trial) {
            OrdinaryAnswers answers(std::hash<std::string_view>()(row->name) + trial);
            StartedForm s;
            s.win.respond = [&](std::size_t, const RecordedPrompt& p) {
                return p.title == "Colore" ? std::string("2") : answers.number();
            };
            s.win.decide = [&](std::size_t, const RecordedBox&) { return answers.yes(); };
            s.win.boxLimit = 60;
            // A row disabled at start is enabled by the others of its menu (the polygon's
            // vertices come before its drawing).
            if (!isEnabled(s.win, *row))
                for (const MenuItem* other : commandRows())
                    if (other->parent == row->parent && other != row && isEnabled(s.win, *other))
                        runMenuItem(s.form, *other);
            if (!isEnabled(s.win, *row)) continue;
            // A problem works on figures drawn before it: a circle, a line and a parabola (a
            // curve with a point at every abscissa) with the same ordinary answers, its figure
            // numbers 1, 2 or 3 each.
            if (row->parent == "mnuproblemi") {
                for (const std::string_view figure :
                     {"mnucirconferenza1", "mnuretta2", "mnuparabola1"})
                    runMenuItem(s.form, *findMenuItem(figure));
                s.win.respond = [&](std::size_t, const RecordedPrompt& p) {
                    if (p.prompt.starts_with("Numero della"))
                        return std::string(answers.yes() ? "1" : (answers.yes() ? "2" : "3"));
                    return p.title == "Colore" ? std::string("2") : answers.number();
                };
            }
            const std::size_t givensBefore = s.form.givens.size();
            const std::string before = s.win.table;
            const std::size_t warnings = s.win.warnings.size();
            runMenuItem(s.form, *row);
            const bool failed = s.win.warnings.size() > warnings;
            // What the command added; a command that starts the table afresh, the whole of it.
            const std::string entry =
                s.win.table.starts_with(before) ? s.win.table.substr(before.size()) : s.win.table;
            for (std::size_t g = givensBefore; g < s.form.givens.size(); ++g) {
                const Given& given = s.form.givens[g];
                const exact::Solution sol = workingOf(given);
                const auto report = [&](std::string what) {
                    wrong.push_back({std::string(row->name), joined(given.texts), std::move(what)});
                };
                if (sol.refused != failed) {
                    report(sol.refused ? "the working refused (" + sol.reason +
                                             ") where the command went on"
                                       : "the command failed where the working went on");
                    continue;
                }
                if (failed) continue;
                for (const exact::Result& r : sol.results) {
                    if (r.tableText.empty()) continue;
                    const Expected e = split(r);
                    const std::vector<std::string> found =
                        valuesAfter(entry, e.label, r.decimals.size());
                    if (found.empty()) {
                        report("no \"" + e.label + "\" in the entry:\n" + entry);
                        continue;
                    }
                    if (std::find(found.begin(), found.end(), e.values) != found.end()) continue;
                    // The table's values, one by one, against the exact ones.
                    const auto sameOrEitherWay = [&](const std::string& table) {
                        std::stringstream pieces(table);
                        for (std::size_t k = 0; k < r.values.size(); ++k) {
                            std::string piece;
                            std::getline(pieces, piece, ';');
                            if (piece != r.decimals[k] &&
                                !roundsEitherWay(r.values[k], r.decimals[k], piece))
                                return false;
                        }
                        return true;
                    };
                    const bool either = std::any_of(found.begin(), found.end(), sameOrEitherWay);
                    if (either) {
                        ++eitherWay[given.solver];
                        continue;
                    }
                    std::string tables;
                    for (const std::string& f : found)
                        tables += " " + e.label + f;
                    report(r.name.plain + ": the working's " + e.label + e.values +
                           ", the table's" + tables);
                }
                compared.insert(given.solver);
            }
        }
    }
    std::string failures;
    for (const Disagreement& d : wrong)
        if (failures.size() < 4000) failures += d.command + " " + d.answers + ": " + d.what + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " disagreements, the first:\n" << failures;
    // The check reached every solver: a solver no menu row's Givens name is never checked.
    for (const exact::Solver& solver : allWorkings())
        EXPECT_TRUE(compared.contains(solver.key)) << solver.key << " was never compared";
    for (const auto& [solver, n] : eitherWay)
        std::cout << solver << ": " << n << " results on a rounding boundary\n";
}

} // namespace
} // namespace cg::test
