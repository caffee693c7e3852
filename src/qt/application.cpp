#include "qt/application.h"

#include "version.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace cg::qt {

void describeApplication() {
    QCoreApplication::setApplicationName("Conigrafo");
    QCoreApplication::setApplicationVersion(programVersion);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(programId);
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
}

} // namespace cg::qt
