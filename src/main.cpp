#include "qt/application.h"
#include "qt/program.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstring>

namespace {

bool asksForText(const char* argument) {
    for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
        if (std::strcmp(argument, option) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Help and version are answered without a window, so that they work without a display.
    for (int i = 1; i < argc; ++i)
        if (asksForText(argv[i])) {
            QCoreApplication app(argc, argv);
            cg::qt::describeApplication();
            QCommandLineParser parser;
            cg::qt::addOptions(parser);
            parser.parse(QCoreApplication::arguments()); // the toolkit's options stay unknown
            if (parser.isSet("version") && !parser.isSet("help")) parser.showVersion();
            parser.showHelp();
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
