/*
 * Checks askAll, which puts a list of prompts to the user in turn and gives back the answers in
 * the same order. Each prompt carries a rule for an empty answer: Empty::End fails the whole list,
 * Empty::Back returns to the prompt before, and Empty::Take accepts the empty text. An optional
 * callback can also refuse an answer and have its prompt repeated. The scripted window supplies
 * the answers from a queue and records the prompts.
 */
#include "frame/prompt_list.h"

#include "frame/failure.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cg {
namespace {

using test::PrintTo;
using test::StartedForm;

// Three prompts with the rules of a case, the answers typed in order, the prompts asked in
// order (their indices) and the answers given back, or none when the list ends in a failure.
struct ListCase {
    const char* name;
    std::array<Empty, 3> rules;
    std::vector<std::string> typed;
    // One digit per prompt shown, so "01012" means that prompt 0 came up again after prompt 1.
    std::string asked;
    std::optional<std::array<std::string, 3>> answers;
};
// "x" is an answer the command cannot take: that prompt is asked again.
bool refusesX(std::size_t, const std::string& answer) {
    EXPECT_FALSE(answer.empty()); // an empty answer is never offered for a second look
    return answer == "x";
}

class AskAll : public ::testing::TestWithParam<ListCase> {};

TEST_P(AskAll, FollowsEachPromptsRuleForAnEmptyAnswer) {
    const ListCase& c = GetParam();
    StartedForm s;
    for (const std::string& t : c.typed)
        s.win.answers.push_back(t);
    // Text and title end in the same index, from which the order of asking is read back and the
    // pairing of the two is checked.
    const Prompt prompts[] = {
        {"p0", "t0", c.rules[0]}, {"p1", "t1", c.rules[1]}, {"p2", "t2", c.rules[2]}};
    // Stays empty when askAll throws, which is how a case with std::nullopt expects its list to
    // end.
    std::optional<std::array<std::string, 3>> got;
    try {
        got = askAll(s.form, prompts, refusesX);
    } catch (const Failure&) {
    }
    std::string asked;
    for (const auto& p : s.win.prompts) {
        asked += p.prompt.substr(1);
        EXPECT_EQ(p.title, std::string("t").append(p.prompt, 1));
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(got, c.answers);
    // An answer still queued would mean that the list ended sooner than the case says.
    EXPECT_TRUE(s.win.answers.empty()) << "answers left over";
}

using A = std::array<std::string, 3>;
constexpr Empty E = Empty::End, B = Empty::Back, T = Empty::Take;

// In BackTwiceWalksToTheFirstPrompt the two empty answers lead from prompt 2 to 1 and from 1 to 0;
// the earlier "1" and "2" are then replaced by "5" and "6". Back on prompt 0 has nowhere to go and
// fails like End.
INSTANTIATE_TEST_SUITE_P(
    Rules, AskAll,
    ::testing::Values(
        ListCase{"AllAnswered", {E, E, E}, {"1", "2", "3"}, "012", A{"1", "2", "3"}},
        ListCase{"EndFailsAtTheEmptyAnswer", {E, E, E}, {"1", ""}, "01", std::nullopt},
        ListCase{"EndOnTheLastPrompt", {E, E, E}, {"1", "2", ""}, "012", std::nullopt},
        ListCase{"BackAsksThePromptBeforeAgain",
                 {E, B, E},
                 {"1", "", "4", "2", "3"},
                 "01012",
                 A{"4", "2", "3"}},
        ListCase{"BackTwiceWalksToTheFirstPrompt",
                 {E, B, B},
                 {"1", "2", "", "", "5", "6", "7"},
                 "0121012",
                 A{"5", "6", "7"}},
        ListCase{"BackToAPromptThatEnds", {E, B, E}, {"1", "", ""}, "010", std::nullopt},
        ListCase{"BackOnTheFirstPromptEnds", {B, E, E}, {""}, "0", std::nullopt},
        ListCase{"TakeKeepsTheEmptyText", {E, T, E}, {"1", "", "3"}, "012", A{"1", "", "3"}},
        ListCase{"TakeOnTheFirstPrompt", {T, B, E}, {"", "2", "3"}, "012", A{"", "2", "3"}},
        ListCase{
            "BackOverATakenPrompt", {T, B, E}, {"", "", "9", "2", "3"}, "01012", A{"9", "2", "3"}},
        ListCase{"AgainAsksTheSamePrompt",
                 {E, E, E},
                 {"1", "x", "x", "2", "3"},
                 "01112",
                 A{"1", "2", "3"}},
        ListCase{"AgainThenEmptyStillEnds", {E, E, E}, {"1", "x", ""}, "011", std::nullopt},
        ListCase{"AgainThenEmptyGoesBack",
                 {E, B, E},
                 {"1", "x", "", "7", "2", "3"},
                 "011012",
                 A{"7", "2", "3"}}),
    test::byName);

TEST(AskAllPlace, EachPromptAtChiedisPlaceOrTheToolkitsDefault) {
    StartedForm s;
    s.win.answer({"1", "2"});
    const Prompt prompts[] = {{"a=", "a"}, {.prompt = "b=", .title = "b", .atDefaultPlace = true}};
    const auto got = askAll(s.form, prompts);
    // The length of a C array is known at compile time, so the answers come in a std::array of
    // that size; the vector in the next test gives a std::vector.
    EXPECT_EQ(got, (std::array<std::string, 2>{"1", "2"}));
    ASSERT_EQ(s.win.prompts.size(), 2u);
    ASSERT_TRUE(s.win.prompts[0].position.has_value());
    EXPECT_EQ(s.win.prompts[0].position->x, 6000);
    EXPECT_EQ(s.win.prompts[0].position->y, 6000);
    EXPECT_FALSE(s.win.prompts[1].position.has_value());
    EXPECT_EQ(s.win.prompts[1].defaultText, "");
}

TEST(AskAllPlace, AListOfAnyLengthFromASpan) {
    StartedForm s;
    s.win.answer({"1", "", "3", "4"});
    const std::vector<Prompt> prompts(4, Prompt{"v=", "v", Empty::Take});
    EXPECT_EQ(askAll(s.form, prompts), (std::vector<std::string>{"1", "", "3", "4"}));
}

} // namespace
} // namespace cg
