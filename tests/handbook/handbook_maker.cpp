// Writes the handbook's pages and figures (docs/handbook): for every command of the menus its
// prompts as the program asks them, taken from the program itself running a worked example,
// and the figure the example draws. The handbook test writes them again into a scratch folder
// and compares the pages, so that a prompt changed in the code shows up as a stale page.
//
// Usage: handbook_maker FOLDER        (the pages, and FOLDER/figure/*.png unless --pages-only)
//        handbook_maker --dump        (every command's prompts, answered 1, 2, 3... and red)
#include "commands/menu.h"
#include "handbook_pages.h"
#include "qt/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace cg;

struct Asked {
    std::string kind; // "input", "question", "notice"
    std::string prompt, title, answer;
};

// A window answering its boxes from the worked example and writing down what it was asked.
class ExampleWindow : public qt::QtWindow {
public:
    ExampleWindow()
        : qt::QtWindow(1) {}
    std::deque<std::string> answers;
    bool dump = false;
    std::vector<Asked> asked;

    std::string inputBox(std::string_view prompt, std::string_view title, std::string_view,
                         std::optional<TwipPoint>) override {
        std::string answer;
        if (dump) {
            answer = title == "Colore" ? "2" : std::to_string(asked.size() + 1);
            if (asked.size() > 30) answer.clear();
        } else if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        asked.push_back({"input", std::string(prompt), std::string(title), answer});
        return answer;
    }
    bool yesNoBox(std::string_view prompt, std::string_view title) override {
        bool yes = false;
        if (!dump && !answers.empty()) {
            yes = answers.front() == "Sì";
            answers.pop_front();
        }
        asked.push_back({"question", std::string(prompt), std::string(title), yes ? "Sì" : "No"});
        return yes;
    }
    void okBox(std::string_view prompt, std::string_view title) override {
        asked.push_back({"notice", std::string(prompt), std::string(title), {}});
    }
};

struct Run {
    std::vector<Asked> asked; // by the documented command, not by the steps before it
    std::string table;        // what the documented command wrote in the table
    QImage figure;
};

Run runExample(const handbook::Example& example, bool dump) {
    auto owned = std::make_unique<ExampleWindow>();
    ExampleWindow& window = *owned;
    qt::Program program(std::move(owned));
    window.run(startButton, OnFailure::Silent);
    window.dump = dump;
    for (const handbook::Step& step : example.before) {
        window.answers.assign(step.answers.begin(), step.answers.end());
        if (const MenuItem* item = findMenuItem(step.item)) window.run(*item);
    }
    window.asked.clear();
    const std::string before = window.tableText();
    window.answers.assign(example.answers.begin(), example.answers.end());
    if (const MenuItem* item = findMenuItem(example.item)) window.run(*item);
    Run run;
    run.asked = window.asked;
    const std::string after = window.tableText();
    run.table = after.compare(0, before.size(), before) == 0 ? after.substr(before.size()) : after;
    run.figure = window.surface(WindowId::Main).image().copy();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == "--dump") {
        for (const MenuItem& item : menuTable()) {
            if (!item.procedure || handbook::asksFiles(item.name)) continue;
            const Run run = runExample({.item = item.name}, true);
            std::fflush(stdout);
            std::printf("== %.*s  %.*s\n", int(item.name.size()), item.name.data(),
                        int(item.caption.size()), item.caption.data());
            for (const Asked& a : run.asked)
                std::printf("  %s [%s] %s -> %s\n", a.kind.c_str(), a.title.c_str(),
                            a.prompt.c_str(), a.answer.c_str());
        }
        return 0;
    }
    if (args.isEmpty()) {
        std::fputs("usage: handbook_maker FOLDER [--pages-only] | --dump\n", stderr);
        return 2;
    }
    // Every command of the menus has its place in the handbook.
    for (const MenuItem& item : menuTable()) {
        if (item.kind != MenuItem::Kind::Command) continue;
        bool documented = false;
        for (const handbook::Page& page : handbook::pages())
            for (const handbook::Command& command : page.commands)
                documented = documented || command.item == item.name;
        if (!documented) {
            std::fprintf(stderr, "no page describes %.*s\n", int(item.name.size()),
                         item.name.data());
            return 1;
        }
    }
    const QString folder = args[0];
    const bool figures = !args.contains("--pages-only");
    QDir().mkpath(folder + "/figure");
    for (const handbook::Page& page : handbook::pages()) {
        std::vector<handbook::Ran> ran;
        for (const handbook::Command& command : page.commands) {
            handbook::Ran r;
            if (command.example) {
                const Run run = runExample(*command.example, false);
                for (const Asked& a : run.asked)
                    r.asked.push_back({a.kind, a.prompt, a.title, a.answer});
                r.table = run.table;
                if (figures && !command.figure.empty()) {
                    // Half size, in few colours: the figure as a reader needs it.
                    const QImage small =
                        run.figure.scaledToWidth(run.figure.width() / 2, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
                    const QString path =
                        folder + "/figure/" + QString::fromStdString(command.figure) + ".png";
                    if (!small.save(path, "PNG", 9)) {
                        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                        return 1;
                    }
                }
            }
            ran.push_back(r);
        }
        const std::string html = handbook::pageHtml(page, ran);
        QFile file(folder + "/" + QString::fromStdString(page.file));
        if (!file.open(QIODevice::WriteOnly) || file.write(html.data(), qint64(html.size())) < 0) {
            std::fprintf(stderr, "cannot write %s\n", page.file.c_str());
            return 1;
        }
    }
    const std::string index = handbook::indexHtml();
    QFile file(folder + "/index.html");
    if (!file.open(QIODevice::WriteOnly) || file.write(index.data(), qint64(index.size())) < 0)
        return 1;
    return 0;
}
