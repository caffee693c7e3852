// A started main window for the hyperbola tests, with the helpers they share.
#pragma once

#include "hyperbolas/hyperbolas.h"
#include "support/command_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cg::test {

class HyperbolasTest : public CommandTest {
protected:
    // Whether punti marked the world point: its horizontal stroke, 100 twips wide.
    bool marked(double x, double y, Colour colour) const {
        const double X = this->X(x), Y = this->Y(y);
        return std::any_of(win.lines.begin(), win.lines.end(), [&](const RecordedLine& l) {
            return l.colour == colour && std::fabs(l.x1 - (X - 50)) < 0.05 &&
                   std::fabs(l.x2 - (X + 50)) < 0.05 && std::fabs(l.y1 - Y) < 0.05 &&
                   std::fabs(l.y2 - Y) < 0.05;
        });
    }

    // The lines of the table after the header, each without its line break.
    std::vector<std::string> tableLines() const {
        std::vector<std::string> out;
        const std::string t = tableAfterHeader();
        std::size_t at = 0;
        while ((at = t.find("\r\n", at)) != std::string::npos) {
            at += 2;
            const std::size_t end = t.find("\r\n", at);
            out.push_back(t.substr(at, end == std::string::npos ? end : end - at));
        }
        return out;
    }

    // What the user was asked, in order: each prompt's and each question's text, the colour
    // prompt as "Colore".
    std::vector<std::string> dialogue() const {
        std::vector<std::string> out;
        std::size_t prompt = 0, question = 0;
        for (const std::string& e : win.events) {
            if (e == "input") {
                const RecordedPrompt& p = win.prompts[prompt++];
                out.push_back(p.title == "Colore" ? p.title : p.prompt);
            } else if (e == "yesno") {
                out.push_back(win.questions[question++].prompt);
            }
        }
        return out;
    }
};

// A plotted line is a step along the sweep: exactly one twip between its ends in the swept
// direction. A line joining two branches spans the frame instead.
inline bool oneRowStep(const RecordedLine& l) {
    return std::fabs(std::fabs(l.y1 - l.y2) - 1) < 1e-3;
}
inline bool oneColumnStep(const RecordedLine& l) {
    return std::fabs(std::fabs(l.x1 - l.x2) - 1) < 1e-3;
}

} // namespace cg::test
