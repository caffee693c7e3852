// The working loaded from its module gives the documents the working linked in gives; a
// module that is missing or of another kind is told, never a crash.
#include "commands/program_module.h"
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

// Any of the program's modules is taken only when it answers this build's interface version;
// the printing module's entry point is there once it is.
TEST(ProgramModule, TakesOnlyTheModuleOfThisBuild) {
    const std::vector<std::string> folders = {"/nessuna/cartella", CONIGRAFO_MODULE_DIR};
    ProgramModule printing("conigrafo-printing.so", "conigrafoPrintingInterface", 1, folders);
    EXPECT_FALSE(printing.loaded());
    EXPECT_TRUE(printing.symbol("conigrafoPrinting")) << printing.problem();
    EXPECT_TRUE(printing.loaded());
    EXPECT_FALSE(printing.symbol("nessunaFunzione"));

    ProgramModule older("conigrafo-printing.so", "conigrafoPrintingInterface", 0, folders);
    EXPECT_FALSE(older.symbol("conigrafoPrinting"));
    EXPECT_EQ(older.problem(), std::string(CONIGRAFO_MODULE_DIR) +
                                   "/conigrafo-printing.so: non è il modulo di questa versione "
                                   "del programma");
    ProgramModule other("conigrafo-printing.so", "conigrafoWorkingInterface", 1, folders);
    EXPECT_FALSE(other.symbol("conigrafoPrinting"));
}

} // namespace
} // namespace cg::test
