/*
 * Turns a lesson's steps and view into lines of text and back. Writing puts a header with the
 * format version first, then a view line if the view differs from the default, then one line for
 * each step that stands by itself. Reading goes line by line: UTF-8 is checked first, then the
 * header, and after that each line is skipped, taken as the view or parsed as a step, with the
 * first problem ending it as a LessonError. Both directions share the keywords below and the same
 * quoting rules, so a change to one side needs the matching change to the other. Reading only
 * proves that steps are well formed; no command is run here.
 */
#include "lesson/lesson_file.h"

#include "commands/menu.h"
#include "frame/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace cg::lesson {

namespace {

// Both writeLesson and readLesson build the first line from this name, a space and the version, so
// changing the text makes lessons already saved unreadable.
constexpr std::string_view formatName = "Conigrafo lezione";
// Written bare, without quotes, which is what tells a yes/no answer from a text: sì is the bool
// true, while "sì" in quotes is a string answer.
constexpr std::string_view yes = "sì", no = "no";
// The user's typing in the table; no menu item has this name.
constexpr std::string_view tableKeyword = "tabella";
// A figure step whose drawing is hidden: the word, then the step as ever.
constexpr std::string_view hiddenKeyword = "nascosta";
// Where a deleted figure step was: how many entry numbers it held, which stay taken.
constexpr std::string_view deletedKeyword = "cancellata";
// The figures drawn again in other bounds: xmin, xmax, ymin, ymax.
constexpr std::string_view redrawKeyword = "ridisegna";
// How the lesson is shown, once, before its steps.
constexpr std::string_view viewKeyword = "vista";
constexpr std::string_view numbersWord = "numeri", labelsWord = "etichette",
                           equalUnitsWord = "unità", sizeWord = "grandezza", besideWord = "accanto";
// Far more entry numbers than one step ever takes.
constexpr int mostNumbers = 1000;

// The length of the well-formed UTF-8 character at the start of the text; 0 when there is
// none (a stray continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t utf8Char(std::string_view s) {
    // Bytes are compared as unsigned because a plain char may be signed, and 0xC3 would then be
    // negative and fail every range test. Byte 0 is read at once, so the text must not be empty.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(0);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned lo = 0x80, hi = 0xBF; // the allowed range of the second byte
    // Lead bytes start at 0xC2 since 0xC0 and 0xC1 could only encode ASCII again, in two bytes.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would be an overlong form of something under U+0800;
        // after ED one above 9F would be a surrogate (ED A0 80 is U+D800).
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // The same narrowing for four bytes: F0 needs 90 or more to reach U+10000, and F4 at most
        // 8F to stay within U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else
        return 0;
    // The length is tested before byte(1) is read, so a sequence cut off by the end of the text
    // gives 0 instead of a read past it.
    if (s.size() < n || byte(1) < lo || byte(1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return n;
}

// The program's line break is written \n; everything that is not printable UTF-8 as \xHH.
void writeQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t k = 0; k < text.size();) {
        const char c = text[k];
        // The pair must be tested before the lone \r below, or a line break would come out as
        // \r\x0A. A \n without its \r is no line break here and falls through to \x0A, so reading
        // gives back exactly the same bytes.
        if (text.substr(k, 2) == "\r\n") {
            out += "\\n";
            k += 2;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
            ++k;
            continue;
        }
        if (c == '\r') {
            out += "\\r";
            ++k;
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            ++k;
            continue;
        }
        const std::size_t n = utf8Char(text.substr(k));
        // A bad sequence is escaped one byte at a time and the scan resumes at the next byte: the
        // cut sequence E2 82 becomes \xE2\x82. Raw control characters never reach the file, which
        // keeps each step on a single line.
        if (n == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // Four characters and the closing null. The cast below keeps a negative char from
            // being widened to eight hex digits.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            out += hex;
            ++k;
            continue;
        }
        out += text.substr(k, n);
        k += n;
    }
    out += '"';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one line's tokens; the first problem as its Italian text.
class LineReader {
public:
    // Keeps a view, not a copy: the line must outlive the reader and the words it returns.
    explicit LineReader(std::string_view line)
        : s_(line) {}

    void skipBlanks() {
        while (k_ < s_.size() && (s_[k_] == ' ' || s_[k_] == '\t'))
            ++k_;
    }
    bool atEnd() {
        skipBlanks();
        return k_ == s_.size();
    }
    // A bare word: up to the next blank.
    std::string_view word() {
        // Gives an empty word at the end of the line, which callers treat as a missing value. A
        // quote has no special meaning here, so callers look with quoteNext() first where a text
        // may stand.
        skipBlanks();
        const std::size_t start = k_;
        while (k_ < s_.size() && s_[k_] != ' ' && s_[k_] != '\t')
            ++k_;
        return s_.substr(start, k_ - start);
    }
    bool quoteNext() {
        skipBlanks();
        return k_ < s_.size() && s_[k_] == '"';
    }
    // The text between quotes, its escapes undone; false with the problem set.
    bool quoted(std::string& text, std::string& problem) {
        // Steps over the quote unseen, so quoteNext() must just have returned true. The text is
        // appended to, and may be partly filled when this returns false.
        ++k_; // the opening quote
        while (k_ < s_.size() && s_[k_] != '"') {
            if (s_[k_] != '\\') {
                text += s_[k_++];
                continue;
            }
            // A backslash as the last character of the line leaves the loop at the end of the
            // text, so it is reported below as an unclosed quote.
            if (++k_ == s_.size()) break;
            const char e = s_[k_++];
            switch (e) {
            case '"':
            case '\\':
                text += e;
                break;
            case 'n':
                text += "\r\n";
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'x': {
                // Each digit is bounds-checked by itself, a missing one counting as a bad one.
                // With \x41, hi is 4 and lo is 1, giving 4 * 16 + 1 = 65, the letter A.
                const int hi = k_ < s_.size() ? hexDigit(s_[k_]) : -1;
                const int lo = k_ + 1 < s_.size() ? hexDigit(s_[k_ + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    problem = "dopo \\x servono due cifre esadecimali";
                    return false;
                }
                text += static_cast<char>(hi * 16 + lo);
                k_ += 2;
                break;
            }
            default:
                problem = std::string("sequenza \\") + e +
                          " sconosciuta (si usano \\\" \\\\ \\n \\r \\t \\xHH)";
                return false;
            }
        }
        if (k_ == s_.size()) {
            problem = "virgolette non chiuse";
            return false;
        }
        ++k_; // the closing quote
        // Texts must be set apart by a blank, so "a""b" is refused rather than read as two
        // answers.
        if (k_ < s_.size() && s_[k_] != ' ' && s_[k_] != '\t') {
            problem = "manca uno spazio dopo le virgolette";
            return false;
        }
        return true;
    }

private:
    std::string_view s_;
    std::size_t k_ = 0;
};

// Headings and other kinds of menu item are refused, and so is a command with no procedure to run.
bool isCommand(std::string_view name) {
    const MenuItem* item = findMenuItem(name);
    return item && item->kind == MenuItem::Kind::Command && item->procedure;
}

// The words after "vista", in any order; what is wrong otherwise.
std::optional<std::string> readView(LineReader& in, ViewSettings& view) {
    // Starts from the defaults, so a word left out means its choice is off, matching writeLesson,
    // which writes only what is set.
    view = {};
    while (!in.atEnd()) {
        const std::string_view w = in.word();
        if (w == numbersWord)
            view.axisNumbers = true;
        else if (w == labelsWord)
            view.labels = true;
        else if (w == equalUnitsWord)
            view.equalUnits = true;
        else if (w == besideWord)
            view.tableBeside = true;
        else if (w == sizeWord) {
            const std::string_view n = in.word();
            int size = 0;
            // from_chars stops at the first character that is no digit, so the end is compared
            // too: 12x parses as 12 but is refused.
            const auto [at, ec] = std::from_chars(n.data(), n.data() + n.size(), size);
            if (n.empty() || ec != std::errc() || at != n.data() + n.size() ||
                size < ViewSettings::smallest || size > ViewSettings::largest)
                return "dopo \"" + std::string(sizeWord) + "\" va un numero da " +
                       std::to_string(ViewSettings::smallest) + " a " +
                       std::to_string(ViewSettings::largest);
            view.size = size;
        } else
            return "\"" + std::string(w) + "\" non è una scelta della vista: vanno \"" +
                   std::string(numbersWord) + "\", \"" + std::string(labelsWord) + "\", \"" +
                   std::string(equalUnitsWord) + "\", \"" + std::string(sizeWord) + " N\" e \"" +
                   std::string(besideWord) + "\"";
    }
    return std::nullopt;
}

// The step on the line; the problem's text otherwise.
std::variant<Step, std::string> readStep(std::string_view line) {
    LineReader in(line);
    std::string_view name = in.word();
    // The keywords are tried before the menu, so each of them wins over a menu item of the same
    // name.
    if (name == tableKeyword) {
        std::string text, problem;
        if (!in.quoteNext()) return std::string("dopo \"tabella\" serve il testo tra virgolette");
        if (!in.quoted(text, problem)) return problem;
        if (!in.atEnd()) return std::string("dopo il testo della tabella non va altro");
        return tableStep(std::move(text));
    }
    if (name == deletedKeyword) {
        const std::string_view w = in.word();
        int n = 0;
        // The whole word must be the number and nothing may follow it: "cancellata 2" is a step,
        // "cancellata 2 3" is not.
        const auto [at, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
        if (w.empty() || ec != std::errc() || at != w.data() + w.size() || n < 1 ||
            n > mostNumbers || !in.atEnd())
            return "dopo \"" + std::string(deletedKeyword) +
                   "\" va solo quanti numeri aveva la figura, da 1 a " +
                   std::to_string(mostNumbers);
        return deletedStep(n);
    }
    if (name == redrawKeyword) {
        double b[4];
        // The order is fixed, xmin, xmax, ymin, ymax, as writeLesson writes them. Infinities and
        // NaN are refused even if parseNumber accepts them.
        for (double& bound : b) {
            std::string text, problem;
            if (!in.quoteNext()) return std::string("dopo \"ridisegna\" servono i quattro limiti");
            if (!in.quoted(text, problem)) return problem;
            const std::optional<double> v = parseNumber(text);
            if (!v || !std::isfinite(*v)) return "\"" + text + "\" non è un numero";
            bound = *v;
        }
        if (!in.atEnd()) return std::string("dopo i quattro limiti non va altro");
        return redrawStep(b[0], b[1], b[2], b[3]);
    }
    bool hidden = false;
    // Only a command can be hidden: the word after this one goes straight to the menu check, past
    // the keyword branches above.
    if (name == hiddenKeyword) {
        hidden = true;
        name = in.word();
    }
    if (!isCommand(name)) {
        // Built forward: GCC 12 warns falsely about a text inserted before another.
        std::string problem = "\"";
        problem.append(name).append("\" non è un comando del menu");
        return problem;
    }
    Step step = commandStep(std::string(name));
    step.hidden = hidden;
    // Answers are kept in the order written, with no check against what the command asks. A
    // command with none is valid.
    while (!in.atEnd()) {
        if (in.quoteNext()) {
            std::string text, problem;
            if (!in.quoted(text, problem)) return problem;
            step.answers.emplace_back(std::move(text));
            continue;
        }
        const std::string_view w = in.word();
        if (w == yes || w == no)
            step.answers.emplace_back(w == yes);
        else
            return "\"" + std::string(w) +
                   "\" non è una risposta: si scrive un testo tra virgolette, sì oppure no";
    }
    return step;
}

// Used for writing and for the comparison when reading, so the two cannot drift apart.
std::string header(int version) {
    return std::string(formatName) + " " + std::to_string(version);
}

} // namespace

std::string LessonError::message() const {
    return line == 0 ? what : "riga " + std::to_string(line) + ": " + what;
}

std::string writeLesson(std::span<const Step> steps, const ViewSettings& view) {
    std::string out = header(lessonFormatVersion) + "\n";
    // A default view gets no line. With only the axis numbers on, the line is "vista numeri".
    if (view != ViewSettings{}) {
        out += viewKeyword;
        if (view.axisNumbers) out += " " + std::string(numbersWord);
        if (view.labels) out += " " + std::string(labelsWord);
        if (view.equalUnits) out += " " + std::string(equalUnitsWord);
        // Leaving out the smallest size relies on its being the default that readView starts from.
        if (view.size != ViewSettings::smallest)
            out += " " + std::string(sizeWord) + " " + std::to_string(view.size);
        if (view.tableBeside) out += " " + std::string(besideWord);
        out += "\n";
    }
    for (const Step& s : steps) {
        if (s.kind == Step::Kind::Table) {
            out += tableKeyword;
            out += ' ';
            writeQuoted(out, s.table);
        } else if (s.kind == Step::Kind::Deleted) {
            out += deletedKeyword;
            out += ' ';
            out += std::to_string(s.numbers);
        } else if (s.kind == Step::Kind::Redraw) {
            out += redrawKeyword;
            for (const double bound : {s.xmin, s.xmax, s.ymin, s.ymax}) {
                out += ' ';
                writeQuoted(out, exactText(bound));
            }
        } else if (s.kind != Step::Kind::Command) {
            // The continue also skips the line break below, so such a step leaves no blank line
            // behind.
            continue; // a change to another step: the file holds its outcome there
        } else {
            if (s.hidden) {
                out += hiddenKeyword;
                out += ' ';
            }
            out += s.command;
            // A command with the answers "2" and true is written as its name followed by "2" sì,
            // the text quoted and the bool bare.
            for (const Answer& a : s.answers) {
                out += ' ';
                if (const std::string* text = std::get_if<std::string>(&a))
                    writeQuoted(out, *text);
                else
                    out += std::get<bool>(a) ? yes : no;
            }
        }
        out += '\n';
    }
    return out;
}

std::variant<ReadLesson, LessonError> readLesson(std::string_view text, bool bounded) {
    // Checked before any parsing, so the work is bounded by size even when the number of steps is
    // not. The shift by 20 turns bytes into whole MiB for the message.
    if (text.size() > largestLessonFile)
        return LessonError{0, "il file supera i " + std::to_string(largestLessonFile >> 20) +
                                  " MiB: non è una lezione"};
    // A byte order mark has to go before the header is compared, or the first line would never
    // match.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ReadLesson lesson;
    std::size_t number = 0;
    while (!text.empty()) {
        // Counts every line, blank ones and comments included, so that an error names the line a
        // text editor shows.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its line break: find then gives npos and the rest of the text is
        // the line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Runs before the header check, so a file in another encoding is told as such instead of
        // as a wrong first line. The byte number counts from 1.
        for (std::size_t k = 0; k < line.size();) {
            const std::size_t n = utf8Char(line.substr(k));
            if (n == 0)
                return LessonError{number, "il testo non è UTF-8 (byte " + std::to_string(k + 1) +
                                               " della riga)"};
            k += n;
        }
        if (number == 1) {
            const std::string expected = header(lessonFormatVersion);
            // The match is exact: even a trailing blank makes the header fail.
            if (line == expected) continue;
            int version = 0;
            // The min keeps substr from throwing on a line shorter than the name. The version is
            // parsed before the name is checked, so both branches below test the name, the parse
            // and its end together.
            const std::string_view rest = line.substr(std::min(line.size(), formatName.size() + 1));
            const auto [at, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), version);
            if (line.starts_with(std::string(formatName) + " ") && ec == std::errc() &&
                at == rest.data() + rest.size() && version > lessonFormatVersion)
                return LessonError{1, "la lezione è della versione " + std::to_string(version) +
                                          " del formato, più recente di questo programma (" +
                                          std::to_string(lessonFormatVersion) + ")"};
            if (line.starts_with(std::string(formatName) + " ") && ec == std::errc() &&
                at == rest.data() + rest.size())
                return LessonError{1, "versione " + std::to_string(version) +
                                          " del formato sconosciuta"};
            return LessonError{1, "non è una lezione di Conigrafo: la prima riga deve essere \"" +
                                      expected + "\""};
        }
        LineReader blank(line);
        // A comment is a line whose first character after the blanks is #. In tabella "#1" the #
        // comes later, the two positions differ and the line is read as a step.
        if (blank.atEnd() || line.find_first_not_of(" \t") == line.find('#')) continue;
        // This reader has already passed the keyword, so readView goes on from the word after it.
        // Any other line is handed to readStep, which reads it again from its start.
        if (LineReader in(line); in.word() == viewKeyword) {
            if (std::optional<std::string> problem = readView(in, lesson.view))
                return LessonError{number, std::move(*problem)};
            continue;
        }
        std::variant<Step, std::string> step = readStep(line);
        if (std::string* problem = std::get_if<std::string>(&step))
            return LessonError{number, std::move(*problem)};
        // Tested before the push, so exactly mostLessonSteps steps are accepted and the next one
        // is refused. This is the only error here that sets the third field of LessonError.
        if (bounded && lesson.steps.size() == mostLessonSteps)
            return LessonError{
                number, "la lezione ha più di " + std::to_string(mostLessonSteps) + " passi", true};
        lesson.steps.push_back(std::move(std::get<Step>(step)));
        // Kept in step with steps, one entry each, so that a problem found later with step k can
        // be told by its line, lines[k].
        lesson.lines.push_back(number);
    }
    // No line was read at all, which also covers a file holding just a byte order mark. A header
    // with no steps after it is a valid, empty lesson.
    if (number == 0)
        return LessonError{0, "il file è vuoto: la prima riga deve essere \"" +
                                  header(lessonFormatVersion) + "\""};
    return lesson;
}

} // namespace cg::lesson
