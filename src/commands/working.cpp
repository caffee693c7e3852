/*
 * Joins the solvers of the eight families into one table, finds one by its key and runs it on the
 * answers a command recorded. workingOf asks findWorking, which asks allWorkings, so whichever is
 * called first builds the table.
 */
#include "commands/working.h"

#include "circles/ellipse_working.h"
#include "circles/working.h"
#include "conics/working.h"
#include "hyperbolas/working.h"
#include "lines/working.h"
#include "parabolas/working.h"
#include "polygons/working.h"
#include "problems/working.h"

#include <algorithm>
#include <string>

namespace cg {

std::span<const exact::Solver> allWorkings() {
    // Calling findWorking while this initialiser runs would re-enter it, which the language leaves
    // undefined; here it is just handed on.
    static const std::vector<exact::Solver> all = [] {
        std::vector<exact::Solver> v;
        for (const std::span<const exact::Solver> family :
             {linesWorkings(), polygonsWorkings(), circlesWorkings(), ellipsesWorkings(),
              hyperbolasWorkings(), parabolasWorkings(), conicsWorkings(), problemsWorkings()})
            v.insert(v.end(), family.begin(), family.end());
        // The problems build their figures again through every family's solvers.
        useFigureSolvers(findWorking);
        return v;
    }();
    return all;
}

const exact::Solver* findWorking(std::string_view key) {
    const std::span<const exact::Solver> all = allWorkings();
    const auto at =
        std::find_if(all.begin(), all.end(), [&](const exact::Solver& s) { return s.key == key; });
    // The pointer stays valid, since the table is not changed once built.
    return at == all.end() ? nullptr : &*at;
}

exact::Solution workingOf(const Given& given, exact::Budget budget) {
    if (const exact::Solver* solver = findWorking(given.solver))
        return exact::solve(*solver, given.texts, budget);
    // The reason also goes into a section, so the refused solution still has text.
    exact::Solution none;
    none.refused = true;
    none.reason = "questo comando non ha uno svolgimento";
    none.sections.push_back({std::string(exact::resultTitle), {exact::words(none.reason)}});
    return none;
}

} // namespace cg
