// Every command of the menu table, each of its prompts in turn given each hostile answer with
// sensible answers elsewhere, and Yes and No at its questions: whatever it is told, it ends,
// draws nothing that is not finite, writes no "inf" or "nan", and stays within its bounds.
#include "frame/prompts.h"
#include "support/exercise.h"
#include "support/named_cases.h"
#include "support/random_use.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

namespace cg {

// Test listings name a row by its menu name.
using test::PrintTo;

namespace {

using test::hostileAnswers;
using test::runChecked;
using test::sensibleAnswer;
using test::StartedForm;

class HostileAnswers : public ::testing::TestWithParam<const MenuItem*> {
protected:
    const MenuItem& row = *GetParam();

    // The command run once with sensible answers and every question answered by `yes`
    // (the index-th question), checked; the prompts it asked.
    std::vector<test::RecordedPrompt> sensibleRun(std::function<bool(std::size_t)> yes) {
        StartedForm s;
        s.win.respond = sensibleAnswer;
        s.win.decide = [&](std::size_t k, const test::RecordedBox&) { return yes(k); };
        for (const std::string& fault : runChecked(s.form, s.win, row))
            ADD_FAILURE() << row.name << " with sensible answers: " << fault;
        return s.win.prompts;
    }
};

TEST_P(HostileAnswers, SensibleAnswersWithEveryMixOfYesAndNo) {
    // Up to four questions, every combination of their answers.
    for (unsigned mix = 0; mix < 16; ++mix)
        sensibleRun([mix](std::size_t k) { return k < 4 && (mix >> k & 1) != 0; });
}

TEST_P(HostileAnswers, EveryPromptTakesEveryHostileAnswer) {
    std::vector<test::RecordedPrompt> prompts = sensibleRun([](std::size_t) { return false; });
    const std::vector<test::RecordedPrompt> withYes = sensibleRun([](std::size_t) { return true; });
    if (withYes.size() > prompts.size()) prompts = withYes;

    for (std::size_t p = 0; p < prompts.size(); ++p)
        for (const test::HostileAnswer& a : hostileAnswers())
            for (bool yes : {false, true}) {
                StartedForm s;
                s.win.respond = [&](std::size_t k, const test::RecordedPrompt& asked) {
                    return k == p ? a.text : sensibleAnswer(k, asked);
                };
                s.win.decide = [yes](std::size_t, const test::RecordedBox&) { return yes; };
                for (const std::string& fault : runChecked(s.form, s.win, row))
                    ADD_FAILURE() << row.name << ", prompt " << p << " \"" << prompts[p].prompt
                                  << "\" answered " << a.name << ", questions "
                                  << (yes ? "Yes" : "No") << ": " << fault;
            }
}

// Answering every prompt again and again, a command must still be cut off and end.
TEST_P(HostileAnswers, EndsWhenEveryPromptIsAnsweredTheSameForever) {
    for (const char* same : {"0", "1", "9", "-1"}) {
        StartedForm s;
        s.win.respond = [same](std::size_t, const test::RecordedPrompt&) { return same; };
        s.win.decide = [](std::size_t, const test::RecordedBox&) { return true; };
        for (const std::string& fault : runChecked(s.form, s.win, row))
            ADD_FAILURE() << row.name << " always answered " << same << ": " << fault;
    }
}

// The checks themselves, on rows that break each rule.
void drawsNan(Form1& f) {
    f.win.line(0, std::nanf(""), 1, 1, std::nullopt);
}
void escapes(Form1&) {
    throw std::logic_error("defect");
}
void writesInf(Form1& f) {
    scrivitab(f, "\r\n 1) y=inf");
    f.contatore = 1;
}
void asksForever(Form1& f) {
    for (;;)
        chiedi(f, "ancora?", "titolo");
}
void asksNowhere(Form1& f) {
    f.win.inputBox("x=", "titolo", "", TwipPoint{std::nanf(""), 0});
}
void drawsForever(Form1& f) {
    for (;;)
        f.win.line(1, 2, 3, 4, std::nullopt);
}
void rewritesTheTable(Form1& f) {
    f.win.setTableText("");
}
void erasesTheDrawing(Form1& f) {
    f.win.clear();
}
void echoesTheAnswer(Form1& f) {
    entry(f, {") x=", chiedi(f, "x=", "titolo")});
}

TEST(Exercise, EachRuleCatchesTheRowThatBreaksIt) {
    const auto faults = [](Procedure p, const char* answer = "") {
        StartedForm s;
        s.win.answer({answer});
        const MenuItem row{.caption = "&Prova", .name = "prova", .procedure = p};
        return runChecked(s.form, s.win, row);
    };
    EXPECT_EQ(faults(drawsNan), std::vector<std::string>{"line 0 is not finite"});
    EXPECT_EQ(faults(escapes), std::vector<std::string>{"an exception escaped: defect"});
    EXPECT_EQ(faults(writesInf), std::vector<std::string>{"the table holds \"inf\""});
    EXPECT_EQ(faults(asksNowhere), std::vector<std::string>{"prompt 0 is placed nowhere"});
    ASSERT_EQ(faults(asksForever).size(), 1u);
    // Cut off on the line that passes twice the bound.
    const std::size_t twice = 2 * test::Bounds{}.lines;
    EXPECT_EQ(faults(drawsForever),
              (std::vector<std::string>{"cut off after " + std::to_string(twice + 1) + " lines",
                                        std::to_string(twice) + " lines drawn"}));
    EXPECT_EQ(faults(rewritesTheTable),
              std::vector<std::string>{"what the table held was changed"});
    EXPECT_EQ(faults(erasesTheDrawing), std::vector<std::string>{"the drawing was erased"});
    EXPECT_TRUE(faults(echoesTheAnswer, "nan").empty()); // the answer as typed is no fault
}

// 32,767 copies of a polygon of nine vertices draw 294,903 lines, far past what one curve
// may: the bound is what the copies may draw, and a copy too many is still caught.
TEST(Exercise, TheBoundOnLinesGrowsWithThePolygonsTheCommandBuilds) {
    StartedForm s;
    s.win.answer({"9", "0", "0", "1", "0", "2", "1", "2", "2", "1", "3", "0", "2", "-1", "2", "-1",
                  "1", "-1", "0"});
    ASSERT_EQ(runChecked(s.form, s.win, *findMenuItem("mnuinputvertici")),
              std::vector<std::string>{});
    s.win.answer({"32767", "-10", "7,18", "5"});
    const std::size_t before = s.win.linesDrawn;
    EXPECT_EQ(runChecked(s.form, s.win, *findMenuItem("mnumultiplatra")),
              std::vector<std::string>{});
    EXPECT_EQ(s.win.linesDrawn - before, 9u * 32767u);

    const MenuItem extraSide{.caption = "&Prova", .name = "prova", .procedure = [](Form1& f) {
                                 f.built(Figure::Kind::Copy, {0.0, 0.0, 1.0, 1.0}, red);
                                 for (std::size_t k = 0; k < test::Bounds{}.lines + 2 + 1; ++k)
                                     f.win.line(1, 2, 3, 4, std::nullopt);
                             }};
    EXPECT_EQ(runChecked(s.form, s.win, extraSide),
              std::vector<std::string>{std::to_string(test::Bounds{}.lines + 3) + " lines drawn"});
}

TEST(Exercise, StateWatchSeesBrokenMenuStatesAndNumbering) {
    StartedForm s;
    test::StateWatch watch;
    EXPECT_TRUE(watch.check(s.form, s.win).empty());
    s.win.enabled["mnugrande"] = true;
    s.win.table += "\r\n 1) a\r\n 3) b";
    s.form.contatore = 3;
    const auto faults = watch.check(s.form, s.win);
    EXPECT_EQ(faults, (std::vector<std::string>{"\"mnugrande\" and \"mnupiccolo\" both enabled",
                                                "entry 3 follows entry 1"}));
}

// A fault that needs one command to prepare it and another to show it.
void arms(Form1& f) {
    f.colorefig = 12345;
}
void firesWhenArmed(Form1& f) {
    chiedi(f, "x=", "titolo");
    if (f.colorefig == 12345) drawsNan(f);
}
void harmless(Form1& f) {
    chiedi(f, "x=", "titolo");
}

TEST(Exercise, ShrinkKeepsOnlyTheCommandsAndAnswersTheFaultNeeds) {
    const MenuItem arm{.caption = "&Arma", .name = "arma", .procedure = arms},
        fire{.caption = "&Spara", .name = "spara", .procedure = firesWhenArmed},
        noise{.caption = "&Niente", .name = "niente", .procedure = harmless};
    const auto step = [](const MenuItem& row, std::vector<std::string> answers) {
        test::Step s;
        s.row = &row;
        s.answers = std::move(answers);
        s.yesNo = {true};
        s.saveSucceeds = false;
        return s;
    };
    const std::vector<test::Step> steps = {step(noise, {"1"}),     step(fire, {"2"}),
                                           step(arm, {"3", "4"}),  step(noise, {"5"}),
                                           step(fire, {"6", "7"}), step(noise, {"8"})};
    const std::optional<test::SequenceFault> fault = test::replay(steps);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->step, 4u);
    EXPECT_EQ(fault->faults, std::vector<std::string>{"line 0 is not finite"});

    const std::vector<test::Step> shortest = test::shrink(steps);
    ASSERT_EQ(shortest.size(), 2u);
    EXPECT_EQ(test::describe(shortest[0]), "arma");
    EXPECT_EQ(test::describe(shortest[1]), "spara");
}

std::string rowName(const ::testing::TestParamInfo<const MenuItem*>& info) {
    std::string name(info.param->name);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(MenuTable, HostileAnswers, ::testing::ValuesIn(test::commandRows()),
                         rowName);

} // namespace
} // namespace cg
