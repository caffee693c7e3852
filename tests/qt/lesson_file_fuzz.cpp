// Mutated lesson files opened from a seed, for as long as asked:
//   lesson_file_fuzz [--most-ms MS] --seed N [--seconds S] [--sequences K]
// Each file starts from a random lesson as a session writes it and gets a few mutations: bytes
// flipped and cut, lines repeated and swapped, absurd counts, huge answers, unknown commands,
// other versions, bytes that are no UTF-8; now and then it is an empty file, a folder or no
// file at all. It is opened over the lesson on screen as "Apri lezione..." opens it, and now
// and then exported as `conigrafo --export` does: opened, or refused with a message naming
// the line, within a second of processor time and a bounded memory, the lesson on screen
// untouched when refused.
// A failure is printed with the file's seed and the file is kept in the working folder.
#include "commands/startup.h"
#include "lesson/lesson_file.h"
#include "lesson/lesson_fixture.h"
#include "qt/program.h"
#include "support/fuzz_run.h"
#include "support/memory_bound.h"
#include "support/time_bound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr long larger = cg::test::sanitizerGrowth;
constexpr int slower = cg::sanitizerSlowdown;
// What a file may take in an optimised build unless `--most-ms` says otherwise.
constexpr long mostMilliseconds = 1000;
// Over the program's own, the memory an open may take: a refused file keeps nothing.
constexpr long mostGrowthKilobytes = 300L * 1024 * larger;

// The processor time the program took, which other work on a busy machine does not blur.
std::chrono::nanoseconds cpuTime() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

using cg::test::peakMemoryKilobytes;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + '\n';
    return text;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed)
        : random_(seed) {}

    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::size_t(random_() % n); }

    // Mutates the file and says how, one word a mutation.
    std::string mutate(std::string& text) {
        std::string how;
        for (std::size_t n = 1 + pick(3); n > 0; --n) {
            std::vector<std::string> lines = linesOf(text);
            if (lines.empty()) lines.emplace_back();
            const std::size_t line = pick(lines.size());
            std::string& l = lines[line];
            switch (pick(10)) {
            case 0:
                for (std::size_t k = 1 + pick(8); k > 0 && !text.empty(); --k)
                    text[pick(text.size())] ^= char(1 << pick(8));
                how += " flipped";
                continue;
            case 1:
                text.resize(pick(text.size() + 1));
                how += " cut@" + std::to_string(text.size());
                continue;
            case 2: {
                // A line repeated, now and then past the most steps a lesson may hold; a long
                // line no further than a little past the largest file, which is refused unread
                // (a huge answer repeated thousands of times would take gigabytes here).
                std::size_t times = pick(4) == 0 ? 1 + pick(6000) : 1 + pick(3);
                times = std::max<std::size_t>(
                    1, std::min(times, 2 * cg::lesson::largestLessonFile / (l.size() + 1)));
                lines.insert(lines.begin() + std::ptrdiff_t(line), times, l);
                how += " repeated" + std::to_string(line) + "x" + std::to_string(times);
                break;
            }
            case 3:
                std::swap(l, lines[pick(lines.size())]);
                how += " swapped" + std::to_string(line);
                break;
            case 4: {
                // A count or a number no class would type, in place of an answer.
                static const std::array<const char*, 9> absurd{
                    "32767", "-32768", "1E308",     "99999999999999999999", "1000", "1001",
                    "0",     "-1",     "4294967296"};
                const std::size_t quote = l.find('"');
                const std::size_t close =
                    quote == std::string::npos ? quote : l.find('"', quote + 1);
                if (close != std::string::npos)
                    l.replace(quote + 1, close - quote - 1, absurd[pick(absurd.size())]);
                else
                    l += std::string(" ") + absurd[pick(absurd.size())];
                how += " absurd" + std::to_string(line);
                break;
            }
            case 5: {
                const std::size_t size = pick(3) == 0 ? 1 + pick(4 << 20) : 1 + pick(20'000);
                std::string huge(size, '7');
                if (pick(2) == 0)
                    for (char& c : huge)
                        c = "0123456789,.-E x()^sin"[pick(22)];
                l += " \"" + huge + "\"";
                how += " huge" + std::to_string(size);
                break;
            }
            case 6: {
                static const std::array<const char*, 5> unknown{
                    "mnuqualcosa \"1\"", "mnulezione", "mnuannulla", "tabella", "cancellata 0"};
                lines.insert(lines.begin() + std::ptrdiff_t(line), unknown[pick(unknown.size())]);
                how += " unknown" + std::to_string(line);
                break;
            }
            case 7: {
                static const std::array<const char*, 8> versions{
                    "Conigrafo lezione 0",
                    "Conigrafo lezione 2",
                    "Conigrafo lezione -1",
                    "Conigrafo lezione 1.5",
                    "Conigrafo lezione 99999999999999999999",
                    "Conigrafo lezione",
                    "conigrafo lezione 1",
                    "\xEF\xBB\xBF"
                    "Conigrafo lezione 1"};
                lines[0] = versions[pick(versions.size())];
                how += " version";
                break;
            }
            case 8: {
                static const std::array<const char*, 5> notUtf8{"\xFF\xFE", "\xC3\x28", "\xC0\xAF",
                                                                "\xED\xA0\x80", "\xF8\x88\x80"};
                l.insert(pick(l.size() + 1), notUtf8[pick(notUtf8.size())]);
                how += " notutf8@" + std::to_string(line);
                break;
            }
            default:
                l.insert(pick(l.size() + 1), 1, "\r\0\t\\\""[pick(5)]);
                how += " control@" + std::to_string(line);
                break;
            }
            text = joined(lines);
        }
        return how;
    }

private:
    std::mt19937_64 random_;
};

// Whether a refusal says what is wrong the way the program does: the file that cannot be read,
// or the lesson that cannot be opened and, when a line is to blame, a line the file has.
bool namesTheLine(const std::string& says, const std::string& text) {
    for (const char* file :
         {"è una cartella", "non esiste", "è troppo grande", "Impossibile leggere"})
        if (says.find(file) != std::string::npos) return true;
    if (!says.starts_with("Impossibile aprire la lezione \"")) return false;
    const std::size_t at = says.find("\": riga ");
    if (at == std::string::npos) return says.find("\": ") != std::string::npos;
    const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    return std::strtoull(says.c_str() + at + 8, nullptr, 10) - 1 < lines;
}

// Everything of the lesson on screen that a refused file must leave alone.
struct OnScreen {
    std::string lesson, table;
    QImage drawing;
    bool operator==(const OnScreen&) const = default;
};

OnScreen onScreen(cg::qt::Program& p) {
    p.window.surface(cg::WindowId::Main).flush();
    return {p.lesson.text(), p.window.tableText(), p.window.surface(cg::WindowId::Main).image()};
}

// The lesson every file is opened over: something of each kind on screen.
const char* const current = "Conigrafo lezione 1\n"
                            "mnupunto \"1\" \"1\" \"2\"\n"
                            "mnucirconferenza1 \"0\" \"0\" \"3\" \"5\" sì\n"
                            "tabella \"appunti\"\n";

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    cg::test::FuzzRun run;
    // `--most-ms MS` before the others: the processor time a file may take.
    std::chrono::milliseconds mostTime{mostMilliseconds * slower};
    if (argc > 2 && !std::strcmp(argv[1], "--most-ms")) {
        mostTime = std::chrono::milliseconds(std::strtol(argv[2], nullptr, 10) * slower);
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (!run.parse(argc, argv, "--sequences")) return 2;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("lezione.conigrafo");
    const QString start = QDir(dir.path()).filePath("corrente.conigrafo");
    {
        QFile f(start);
        if (!f.open(QIODevice::WriteOnly) || f.write(current) < 0) return 1;
    }
    cg::qt::Program program(1);
    program.window.run(cg::startButton, cg::OnFailure::Silent);
    std::uint64_t opened = 0, refused = 0;
    std::printf("lesson_file_fuzz: mutated lesson files from seed %llu\n",
                (unsigned long long)run.seed);
    run.run(
        [&](std::uint64_t own) {
            Mutator m(own);
            // A random lesson as a session writes it.
            cg::test::LessonSession session;
            cg::test::useRandomly(session, own);
            std::string text = session.lesson.text();
            std::string how = m.mutate(text);
            QString target = path;
            QFile::remove(path);
            QDir(dir.path()).rmdir("lezione.conigrafo"); // a folder left by the one before
            switch (m.pick(40)) {
            case 0:
                text.clear();
                how = " empty";
                break;
            case 1:
                QDir(dir.path()).mkdir("lezione.conigrafo");
                how = " folder";
                break;
            case 2:
                target = QDir(dir.path()).filePath("nessuna.conigrafo");
                how = " missing";
                break;
            default:
                break;
            }
            if (how != " folder") {
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) ||
                    f.write(text.data(), qint64(text.size())) != qint64(text.size())) {
                    std::printf("FAILURE: cannot write the lesson file of seed %llu\n",
                                (unsigned long long)own);
                    return true;
                }
            }
            if (program.openLesson(start).problem) {
                std::printf("FAILURE: the lesson on screen does not open\n");
                return true;
            }
            const OnScreen before = onScreen(program);
            const long memoryBefore = peakMemoryKilobytes();
            std::string fault;
            {
                const cg::test::Watchdog watchdog(
                    60 * slower, "this lesson file never opened: seed " + std::to_string(own));
                const auto t0 = cpuTime();
                const cg::qt::Program::Opening o = program.openLesson(target);
                const auto took = cpuTime() - t0;
                if (took > mostTime)
                    fault =
                        std::to_string(
                            std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                        " ms to open or refuse";
                if (o.problem) {
                    ++refused;
                    const std::string says = o.problem->toStdString();
                    if (onScreen(program) != before)
                        fault += (fault.empty() ? "" : "; ") + std::string("refused (") + says +
                                 "), yet the screen changed";
                    if (!namesTheLine(says, text))
                        fault +=
                            (fault.empty() ? "" : "; ") + std::string("refused saying ") + says;
                } else {
                    ++opened;
                }
                if (m.pick(8) == 0) {
                    const QString out = QDir(dir.path()).filePath("disegno.png");
                    QFile::remove(out);
                    const int status = cg::qt::exportLessonDrawing(target, out, 1);
                    if (status != (o.problem ? 1 : 0) || (status == 0) != QFile::exists(out))
                        fault += (fault.empty() ? "" : "; ") +
                                 std::string("the export ended with status ") +
                                 std::to_string(status);
                }
            }
            if (peakMemoryKilobytes() - memoryBefore > mostGrowthKilobytes)
                fault += (fault.empty() ? "" : "; ") + std::string("the memory grew to ") +
                         std::to_string(peakMemoryKilobytes() / 1024) + " MB";
            if (fault.empty()) return false;
            const QString kept = QString("lesson-file-fuzz-%1.conigrafo").arg(qulonglong(own));
            QFile::remove(kept);
            QFile::copy(path, kept);
            std::printf("FAILURE: lesson file of seed %llu (%s): %s (kept as %s)\n",
                        (unsigned long long)own, how.c_str() + 1, fault.c_str(), qPrintable(kept));
            return true;
        },
        [&](double seconds) {
            std::printf("lesson_file_fuzz: %.0f s: %llu files, %llu opened, %llu refused, %llu "
                        "failures\n",
                        seconds, (unsigned long long)run.done + 1, (unsigned long long)opened,
                        (unsigned long long)refused, (unsigned long long)run.failures);
        });
    std::printf("lessons: %llu files, %llu lessons, %llu opened, %llu refused, %llu failures\n",
                (unsigned long long)run.done, (unsigned long long)run.done,
                (unsigned long long)opened, (unsigned long long)refused,
                (unsigned long long)run.failures);
    return run.failures == 0 ? 0 : 1;
}
