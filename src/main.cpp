#include "qt/application.h"
#include "qt/program.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv) {
    // Help, version and unknown options are answered before any window, so that they work
    // without a display.
    {
        QCoreApplication app(argc, argv);
        cg::qt::describeApplication();
        QCommandLineParser parser;
        cg::qt::addOptions(parser);
        cg::qt::addToolkitOptions(parser);
        if (!parser.parse(QCoreApplication::arguments())) {
            std::fprintf(stderr, "conigrafo: %s\n\n%s", qPrintable(parser.errorText()),
                         qPrintable(parser.helpText()));
            return 2; // a usage error, as command-line programs say it
        }
        if (parser.isSet("version") && !parser.isSet("help") && !parser.isSet("help-all"))
            parser.showVersion();
        if (parser.isSet("help") || parser.isSet("help-all")) parser.showHelp();
    }

    // An export needs no display.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--export", 8) == 0) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    cg::qt::describeApplication();
    // What is left once the toolkit took its own options: anything unknown is refused.
    QCommandLineParser parser;
    cg::qt::addOptions(parser);
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        qWarning("conigrafo: unexpected argument: %s", qPrintable(positional[1]));
        return 1;
    }
    const QString lesson = positional.value(0);
    if (parser.isSet(cg::qt::exportOption)) {
        bool number = false;
        const int scale = parser.value(cg::qt::scaleOption).toInt(&number);
        if (!number || (scale != 1 && scale != 2 && scale != 4)) {
            qWarning("conigrafo: --scale must be 1, 2 or 4");
            return 2;
        }
        if (lesson.isEmpty()) {
            qWarning("conigrafo: --export needs a lesson file to export");
            return 2;
        }
        return cg::qt::exportLessonDrawing(lesson, parser.value(cg::qt::exportOption), scale);
    }
    cg::qt::Program program;
    if (!lesson.isEmpty()) program.startWith(lesson);
    return QApplication::exec();
}
