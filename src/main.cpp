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

    QApplication app(argc, argv);
    cg::qt::describeApplication();
    {
        // What is left once the toolkit took its own options: anything unknown is refused.
        QCommandLineParser parser;
        cg::qt::addOptions(parser);
        parser.process(app);
        if (!parser.positionalArguments().isEmpty()) {
            qWarning("conigrafo: unexpected argument: %s",
                     qPrintable(parser.positionalArguments().front()));
            return 1;
        }
    }
    cg::qt::Program program;
    return QApplication::exec();
}
