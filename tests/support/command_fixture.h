// A started main window on a scripted window, running commands by their menu name through
// the menu table with the table's failure policy, as a click on the menu does.
#pragma once

#include "commands/menu.h"
#include "commands/reference_commands.h"
#include "frame/reference.h"
#include "support/named_cases.h"
#include "support/started_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cg::test {

// The colour prompt's answers for red, green and blue, and their values.
inline constexpr const char* redAnswer = "2";
inline constexpr Colour redColour = 0x0000FF;
inline constexpr const char* greenAnswer = "3";
inline constexpr Colour greenColour = 0x00FF00;
inline constexpr const char* blueAnswer = "5";
inline constexpr Colour blueColour = 0xFF0000;

// A frame of the main window for the plotters' tests, with the number of lines a sweep
// draws across it: one per twip, the first position drawing nothing.
struct FrameCase {
    const char* name; // printed and listed by it (support/named_cases.h)
    void (*setFrame)(Form1&);
    std::size_t lines;
};
inline const auto bothFrames = ::testing::Values(FrameCase{"Large", useLargeFrame, 10000},
                                                 FrameCase{"Small", useSmallFrame, 5700});

// The lines a plotter drew at width 1, without the axes and frame that soloassi redraws after.
inline std::vector<RecordedLine> plotted(const std::vector<RecordedLine>& lines) {
    std::vector<RecordedLine> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [](const RecordedLine& l) { return l.width == 1; });
    return out;
}

class CommandTest : public ::testing::Test {
protected:
    StartedForm s;
    ScriptedWindow& win = s.win;
    Form1& form = s.form;

    // Runs the row of that name; a name not in the table, or a row with no procedure yet, is a
    // mistake of the test.
    void run(std::string_view menuName) {
        const MenuItem* item = findMenuItem(menuName);
        ASSERT_NE(item, nullptr) << menuName;
        ASSERT_NE(item->procedure, nullptr) << menuName;
        runMenuItem(form, *item);
    }

    // Queues the answers, in order, after those already queued.
    void answer(const std::vector<std::string>& texts) {
        win.answers.insert(win.answers.end(), texts.begin(), texts.end());
    }

    std::string tableAfterHeader() const {
        const std::string h = header;
        EXPECT_EQ(win.table.compare(0, h.size(), h), 0) << win.table;
        return win.table.substr(std::min(h.size(), win.table.size()));
    }

    double X(double x) const { return form.xo + form.scalax * x; }
    double Y(double y) const { return form.yo - form.scalay * y; }
    // The world abscissa and ordinate of a twip abscissa and ordinate.
    double worldX(double X) const { return (X - form.xo) / form.scalax; }
    double worldY(double Y) const { return (form.yo - Y) / form.scalay; }
    // Where the plotters put a world ordinate: mapped, then clamped to the frame.
    double clampedY(double y) const { return form.clampY(Y(y)); }

    // A reference of the user's own, with nothing drawn, asked or written after it.
    void useReference(const char* xmin, const char* xmax, const char* ymin, const char* ymax) {
        win.answer({xmin, xmax, ymin, ymax});
        newReference(form);
        win.lines.clear();
        win.events.clear();
        win.prompts.clear();
    }

    // A reference whose origin lies some 1E16 twips off the frame, where adding one twip to a
    // double no longer moves it.
    void useReferenceFarFromTheOrigin(const char* ymin, const char* ymax) {
        useReference("1E12", "1000000000001", ymin, ymax);
        ASSERT_GT(std::fabs(form.xo), 1e15);
    }

    // The mark punti draws at the world point, from line `start`: two lines crossing there,
    // 100 twips long.
    void expectMark(std::size_t start, double x, double y, Colour colour) const {
        ASSERT_GE(win.lines.size(), start + 2);
        expectLine(win.lines[start], X(x) - 50, Y(y), X(x) + 50, Y(y));
        expectLine(win.lines[start + 1], X(x), Y(y) - 50, X(x), Y(y) + 50);
        EXPECT_EQ(win.lines[start].colour, colour);
    }

    // The command ended with one warning, having asked only prompts the test answered; the
    // table keeps the entry it had written, counted once if there is one; whatever it drew
    // is finite.
    void expectEndedWithOneWarning(const std::string& entry) const {
        EXPECT_EQ(win.warnings.size(), 1u);
        EXPECT_EQ(win.unanswered, 0);
        EXPECT_EQ(tableAfterHeader(), entry);
        EXPECT_EQ(form.contatore, entry.empty() ? 0 : 1);
        EXPECT_TRUE(std::all_of(win.lines.begin(), win.lines.end(), finite));
    }

    // The prompts asked so far were these (text, title), in order, each at chiedi's place with
    // no default text, and then the colour prompt.
    void
    expectPromptsThenColour(const std::vector<std::pair<std::string, std::string>>& prompts) const {
        ASSERT_EQ(win.prompts.size(), prompts.size() + 1);
        for (std::size_t k = 0; k < win.prompts.size(); ++k) {
            const RecordedPrompt& asked = win.prompts[k];
            if (k < prompts.size()) {
                EXPECT_EQ(asked.prompt, prompts[k].first) << k;
                EXPECT_EQ(asked.title, prompts[k].second) << k;
            } else {
                EXPECT_EQ(asked.title, "Colore");
            }
            EXPECT_EQ(asked.defaultText, "");
            ASSERT_TRUE(asked.position.has_value());
            EXPECT_EQ(asked.position->x, 6000);
            EXPECT_EQ(asked.position->y, 6000);
        }
    }

    // The same, every prompt but the colour under one title.
    void expectPromptsThenColour(const std::vector<std::string>& texts,
                                 const std::string& title) const {
        std::vector<std::pair<std::string, std::string>> prompts;
        for (const std::string& t : texts)
            prompts.emplace_back(t, title);
        expectPromptsThenColour(prompts);
    }

    // Runs the command on the answers, what earlier ones asked forgotten, and expects no
    // warning and these prompts (text, title), then the colour prompt.
    void expectAsked(std::string_view command, const std::vector<std::string>& answers,
                     const std::vector<std::pair<std::string, std::string>>& prompts) {
        win.prompts.clear();
        win.questions.clear();
        answer(answers);
        run(command);
        EXPECT_TRUE(win.warnings.empty());
        expectPromptsThenColour(prompts);
    }

    // The kinds of what happened, each run of one kind once: "input", "table", "yesno", "line".
    std::vector<std::string> steps() const {
        std::vector<std::string> out;
        for (const std::string& e : win.events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }

    // A plotter's sweep of y(x) across the frame of the case, in `colour`: one line per twip,
    // each from a position back to the one before, its ends on the curve clamped to the
    // frame; then soloassi's two axes and four edges in red at width 2, the width left at 2.
    // The curve's lines.
    std::vector<RecordedLine> expectSweptAcross(const FrameCase& frame, double (*y)(double),
                                                Colour colour, const std::function<void()>& plot) {
        frame.setFrame(form);
        win.lines.clear();
        plot();
        const auto all = win.lines;
        const auto curve = plotted(all);
        EXPECT_EQ(curve.size(), frame.lines);
        EXPECT_EQ(all.size(), curve.size() + 6); // soloassi: two axes, four edges
        for (std::size_t k = curve.size(); k < all.size(); ++k) {
            EXPECT_EQ(all[k].colour, red);
            EXPECT_EQ(all[k].width, 2);
        }
        EXPECT_EQ(win.lineWidth, 2);
        if (curve.size() != frame.lines) return curve;
        const auto yAt = [&](double X) { return clampedY(y(worldX(X))); };
        for (std::size_t k = 0; k < curve.size(); ++k) {
            const RecordedLine& l = curve[k];
            EXPECT_EQ(l.x1, l.x2 + 1) << k;
            EXPECT_NEAR(l.y1, yAt(l.x1), 1e-2) << k;
            EXPECT_NEAR(l.y2, yAt(l.x2), 1e-2) << k;
            EXPECT_GE(l.y1, form.qymin) << k;
            EXPECT_LE(l.y1, form.qymax) << k;
            EXPECT_EQ(l.colour, colour) << k;
            if (k > 0) {
                EXPECT_EQ(l.x2, curve[k - 1].x1) << k;
                EXPECT_EQ(l.y2, curve[k - 1].y1) << k;
            }
            if (::testing::Test::HasFailure()) return curve; // one faulty line is enough
        }
        EXPECT_EQ(curve.front().x2, form.qxmin);
        EXPECT_EQ(curve.back().x1, form.qxmax);
        return curve;
    }

    // The texts of the prompts asked so far, in order.
    std::vector<std::string> promptTexts() const {
        std::vector<std::string> out;
        for (const RecordedPrompt& p : win.prompts)
            out.push_back(p.prompt);
        return out;
    }

    // The texts of the prompts asked so far, in order, the last one, the colour prompt, left out.
    std::vector<std::string> promptTextsBeforeColour() const {
        std::vector<std::string> out = promptTexts();
        EXPECT_FALSE(out.empty());
        if (out.empty()) return out;
        EXPECT_EQ(win.prompts.back().title, "Colore");
        out.pop_back();
        return out;
    }
};

// A sweep of a plotter that ran to its end across the large frame, however far the origin:
// nearly one line per twip, none of them beyond the doubles.
inline void expectSweptToTheEnd(const std::vector<RecordedLine>& curve) {
    EXPECT_GT(curve.size(), 9000u);
    EXPECT_LE(curve.size(), 10000u);
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), finite));
}

} // namespace cg::test
