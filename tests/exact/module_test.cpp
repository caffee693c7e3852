// The working loaded from its module gives the documents the working linked in gives; a
// module that is missing or of another kind is told, never a crash.
#include "commands/working.h"
#include "commands/working_module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace cg::test {
namespace {

TEST(WorkingModule, GivesTheDocumentOfTheWorkingLinkedIn) {
    WorkingModule module({"/nessuna/cartella", CONIGRAFO_MODULE_DIR});
    EXPECT_FALSE(module.loaded()); // not before it is asked
    for (const Given& given :
         {Given{"circles.threePoints", {"0", "0", "2", "0", "0", "2"}},
          Given{"circles.threePoints", {"0", "0", "1", "1", "2", "2"}},
          Given{"circles.centreRadius", {"1E300", "1E-300", "3"}}, Given{"nessuno.comando", {}}}) {
        const std::optional<exact::Document> d = module.workingOf(given);
        ASSERT_TRUE(d) << module.problem();
        const exact::Solution linked = workingOf(given);
        EXPECT_EQ(exact::plainText(*d), exact::plainText(linked));
        EXPECT_EQ(exact::latex(*d), exact::latex(linked));
        EXPECT_EQ(d->refused, linked.refused);
        EXPECT_EQ(d->reason, linked.reason);
        EXPECT_EQ(d->decimalFrom, linked.decimalFrom);
    }
    EXPECT_TRUE(module.loaded());
}

TEST(WorkingModule, MissingOrForeignItSaysWhy) {
    WorkingModule none({"/nessuna/cartella"});
    EXPECT_FALSE(none.workingOf({"circles.centreRadius", {"1", "1", "1"}}));
    EXPECT_EQ(none.problem(), "manca il modulo conigrafo-working.so");

    // A file of that name that is no module of this program.
    const std::string folder = testing::TempDir();
    std::ofstream(folder + "/conigrafo-working.so") << "not a library";
    WorkingModule bogus({folder});
    EXPECT_FALSE(bogus.workingOf({"circles.centreRadius", {"1", "1", "1"}}));
    EXPECT_TRUE(bogus.problem().starts_with(folder)) << bogus.problem();
}

} // namespace
} // namespace cg::test
