/*
 * Runs commands that throw and checks what the user is left with. Failure, std::bad_alloc and
 * std::length_error count as bad data: the runner stops them and, by policy, either beeps and
 * warns once or stays silent, while a menu row can supply its own warning text. Other exceptions
 * go up to the caller with no beep and no warning. The tests that run commands take a fresh
 * StartedForm, whose scripted window records beeps, warnings and table text to be read afterwards.
 * The last test checks the scripted window's own refusal of unknown names.
 */
#include "commands/menu.h"
#include "commands/runner.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

namespace cg {
namespace {

using test::PrintTo;
using test::StartedForm;

// Begins with the same words as the usual warning, so the prompt has to be compared whole: a check
// of its beginning could not tell the two texts apart.
constexpr std::string_view ownWarning =
    "Sono stati immessi dati errati\r\no i punti sono allineati";

// A command that writes its entry, then throws.
template <class E> void writesThenThrows(Form1& f) {
    entry(f, {") scritto"});
    throw E{};
}

struct BadDataCase {
    const char* name;
    Procedure procedure;
};

class BadData : public ::testing::TestWithParam<BadDataCase> {};

TEST_P(BadData, WarnsWithTheRowsTextAndKeepsWhatWasWritten) {
    StartedForm s;
    const MenuItem row{.parent = "mnucirconferenze",
                       .caption = "&Prova",
                       .name = "mnuprova",
                       .procedure = GetParam().procedure,
                       .warning = ownWarning};
    runMenuItem(s.form, row);
    EXPECT_EQ(s.win.beeps, 1);
    ASSERT_EQ(s.win.warnings.size(), 1u);
    EXPECT_EQ(s.win.warnings[0].prompt, ownWarning);
    EXPECT_EQ(s.win.warnings[0].title, "Avviso di errore");
    // What was written before the throw stays in the table; nothing is rolled back. The command
    // passes just ") scritto", and the number in front is added on the way to the table.
    EXPECT_TRUE(s.win.table.ends_with("\r\n 1) scritto"));
}

TEST_P(BadData, EndsInSilenceUnderTheSilentPolicy) {
    StartedForm s;
    runCommand(s.form, GetParam().procedure, OnFailure::Silent);
    EXPECT_EQ(s.win.beeps, 0);
    EXPECT_TRUE(s.win.warnings.empty());
    EXPECT_TRUE(s.win.table.ends_with("\r\n 1) scritto"));
}

TEST_P(BadData, WarnsWithTheUsualTextByDefault) {
    StartedForm s;
    runCommand(s.form, GetParam().procedure, OnFailure::Warn);
    ASSERT_EQ(s.win.warnings.size(), 1u);
    EXPECT_EQ(s.win.warnings[0].prompt, "Sono stati immessi dati errati");
}

INSTANTIATE_TEST_SUITE_P(Runner, BadData,
                         ::testing::Values(BadDataCase{"Failure", writesThenThrows<Failure>},
                                           BadDataCase{"MemoryExhausted",
                                                       writesThenThrows<std::bad_alloc>},
                                           BadDataCase{"LengthExhausted",
                                                       [](Form1& f) {
                                                           // Spelled out because std::length_error has no
                                                           // default constructor, which the template's E{}
                                                           // needs.
                                                           entry(f, {") scritto"});
                                                           throw std::length_error("troppo lungo");
                                                       }}),
                         test::byName);

// A defect of the program is not the user's bad data: it goes on up, unreported.
TEST(Runner, AnyOtherExceptionEscapesWithoutTheWarning) {
    // std::length_error, which is bad data, derives from std::logic_error, and std::out_of_range
    // is its sibling. A handler widened to the base class would swallow the first two of these.
    // The int has no base class at all, so it shows that nothing is caught by a catch-all either.
    const Procedure defects[] = {
        [](Form1&) { throw std::logic_error("difetto"); },
        [](Form1&) { throw std::out_of_range("difetto"); },
        [](Form1&) { throw std::runtime_error("difetto"); },
        [](Form1&) { throw 7; },
    };
    for (const Procedure p : defects)
        for (const OnFailure policy : {OnFailure::Warn, OnFailure::Silent}) {
            StartedForm s;
            EXPECT_ANY_THROW(runCommand(s.form, p, policy));
            EXPECT_EQ(s.win.beeps, 0);
            EXPECT_TRUE(s.win.warnings.empty());
        }
}

// Under either policy: a step that failed is the command's own business.
TEST(Runner, ACommandResumingInItsOwnLoopGoesOnWithItsNextStep) {
    const Procedure steps = [](Form1& f) {
        // attempt() absorbs the Failure and reports it as false, so the command itself carries on.
        // The entry of the failed step remains and keeps number 1, which is why the next one is
        // numbered 2.
        EXPECT_FALSE(attempt([&] {
            entry(f, {") primo"});
            throw Failure{};
        }));
        EXPECT_TRUE(attempt([&] { entry(f, {") secondo"}); }));
    };
    for (const OnFailure policy : {OnFailure::Warn, OnFailure::Silent}) {
        StartedForm s;
        runCommand(s.form, steps, policy);
        EXPECT_TRUE(s.win.table.ends_with("\r\n 1) primo\r\n 2) secondo"));
        EXPECT_TRUE(s.win.warnings.empty());
    }
}

TEST(Runner, AStepLetsADefectThrough) {
    EXPECT_THROW(attempt([] { throw std::logic_error("difetto"); }), std::logic_error);
}

// --- the scripted window's checks of names -------------------------------------------------

TEST(ScriptedWindowNames, AnUnknownMenuNameOrLabelFailsLoudly) {
    StartedForm s;
    EXPECT_THROW(s.win.setEnabled("mnunessuno", false), std::logic_error);
    EXPECT_THROW(s.win.setEnabled("", true), std::logic_error);
    EXPECT_THROW(s.win.setCaption("Form2.Label9", "testo"), std::logic_error);
    // The refused call must leave no trace: a name added before the throw would pass for a known
    // one later.
    EXPECT_FALSE(s.win.enabled.contains("mnunessuno"));
    s.win.setEnabled("mnuretta", false);
    EXPECT_FALSE(s.win.enabled.at("mnuretta"));
    s.win.setCaption(labels::helpText, "aiuto");
    EXPECT_EQ(s.win.captions.at(std::string(labels::helpText)), "aiuto");
}

} // namespace
} // namespace cg
