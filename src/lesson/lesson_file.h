// The lesson file: plain UTF-8 text, a first line naming the format and its version, then one
// step a line (docs/lesson-format.md). Reading and writing only; replaying is the lesson's.
#pragma once

#include "frame/view.h"
#include "lesson/step.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cg::lesson {

inline constexpr int lessonFormatVersion = 1;
// Far beyond any lesson made in class; a file over it is refused before it is read.
inline constexpr std::size_t largestLessonFile = 16u << 20;
// Far beyond any lesson made in class, and a bound on what reading a file holds before its
// steps are replayed.
inline constexpr std::size_t mostLessonSteps = 5000;
// What drawing the steps of a lesson being opened may cost (frame/work_meter.h): some 1,800
// lines across the frame, or 480 curves with their asymptotes, within a second. A short file
// can ask far more (a line repeated, tens of thousands of copies a line, long expressions), and
// past this its opening is refused at the step that goes over.
inline constexpr std::uint64_t mostWorkOpened = 18'000'000;

// What is wrong with a lesson, in Italian, and where: the file's line from 1, or 0 for the
// file as a whole.
struct LessonError {
    std::size_t line = 0;
    std::string what;
    // Refused only for its length, the steps it holds or the drawing they ask (mostLessonSteps,
    // mostWorkOpened): unbounded, it would open.
    bool tooLong = false;
    // "riga 3: ..." or the text alone for the whole file.
    std::string message() const;
    bool operator==(const LessonError&) const = default;
};

// The view is written only when it is not the one at the start.
std::string writeLesson(std::span<const Step> steps, const ViewSettings& view = {});

struct ReadLesson {
    std::vector<Step> steps;
    std::vector<std::size_t> lines; // the line of each step
    ViewSettings view;              // the one at the start when the file names none
};

// The steps as written; each named command is a command of the menu table. Whether the
// commands take the answers is for the replay to find out.
// Unbounded, the file may hold any number of steps.
std::variant<ReadLesson, LessonError> readLesson(std::string_view text, bool bounded = true);

} // namespace cg::lesson
