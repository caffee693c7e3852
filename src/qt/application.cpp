#include "qt/application.h"

#include "version.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cg::qt {

void describeApplication() {
    QCoreApplication::setApplicationName("Conigrafo");
    QCoreApplication::setApplicationVersion(programVersion);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(programId);
}

bool loadQtTranslations() {
    static const bool loaded = [] {
        auto* app = QCoreApplication::instance();
        if (!app) return false;
        // Owned by the application, and read for as long as it runs.
        auto* qt = new QTranslator(app);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!qt->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_", folder)) {
            delete qt;
            return false;
        }
        QCoreApplication::installTranslator(qt);
        return true;
    }();
    return loaded;
}

const QIcon& programIcon() {
    // Drawn from the SVG only when a window first asks for a size of it.
    static const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(programId));
    return icon;
}

void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Plane analytic geometry for the classroom, with an Italian user interface.\n"
        "Needs a graphical desktop (or Xvfb); the options of the Qt toolkit are accepted too.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({exportOption,
                      "Opens the lesson without showing a window, exports its drawing to <file> "
                      "(.pdf, .svg or .png, as File > Esporta disegno... does) and exits.",
                      "file"});
    parser.addOption({scaleOption,
                      "Pixels of a PNG export to each pixel of the drawing: 1, 2 or 4.", "scale",
                      "1"});
    parser.addPositionalArgument("lesson", "A lesson file (.conigrafo) to open.",
                                 "[FILE.conigrafo]");
}

void addToolkitOptions(QCommandLineParser& parser) {
    // Single-dash words, as the toolkit writes them: "-platform offscreen", not "-p -l ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QGuiApplication's, QApplication's and the X11 plugin's; -qmljsdebugger takes "=value".
    static const char* const withValue[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "geometry",
                                            "qwindowtitle",
                                            "title",
                                            "qwindowicon",
                                            "icon",
                                            "session",
                                            "display",
                                            "name",
                                            "visual",
                                            "style",
                                            "stylesheet",
                                            "qmljsdebugger"};
    static const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(name, {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace cg::qt
