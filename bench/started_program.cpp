// The program as main() runs it, with "&Inizio" pressed as soon as the start screen is up: the
// main window is then the second window it maps. With --inizio-time it prints the
// microseconds from the press to the main window shown (exposed, its first paint done), and
// ends; with --inizio-later-time, the same with "&Inizio" pressed 0,3 s after the start screen
// has painted, as soon as a user who sees it could, the program idle by then; with --start-painted,
// those from the fork (STARTUP_T0, see first_paint.h) to the start screen's first paint done,
// "&Inizio" never pressed; with --main-painted, those from the fork to the main window's.
#include "first_paint.h"
#include "qt/application.h"
#include "qt/program.h"
#include "qt/windows.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    cg::qt::describeApplication();
    cg::qt::Program program;
    QElapsedTimer pressed;
    FirstPaint shown([&] {
        if (mode == "--main-painted") return printSinceForkAndQuit();
        std::printf("%lld\n", static_cast<long long>(pressed.nsecsElapsed() / 1000));
        std::fflush(stdout);
        QApplication::quit();
    });
    // Pressed once the start screen is on the screen, as a user would.
    const auto press = [&] {
        pressed.start();
        program.window.startWindow().startButton().click();
        if (mode == "--inizio-time" || mode == "--inizio-later-time" || mode == "--main-painted")
            program.window.mainWindow().canvas().installEventFilter(&shown);
    };
    FirstPaint up([&] {
        if (mode == "--start-painted") return printSinceForkAndQuit();
        if (mode == "--inizio-later-time") return QTimer::singleShot(300, press);
        press();
    });
    program.window.startWindow().installEventFilter(&up);
    return QApplication::exec();
}
