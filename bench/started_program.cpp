// The program as main() runs it, with "&Inizio" pressed as soon as the start screen is up: the
// main window is then the second window it maps. With --inizio-time it prints the
// microseconds from the press to the main window shown (exposed, its first paint done), and
// ends.
#include "first_paint.h"
#include "qt/application.h"
#include "qt/program.h"
#include "qt/windows.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool timeInizio = argc > 1 && std::strcmp(argv[1], "--inizio-time") == 0;
    QApplication app(argc, argv);
    cg::qt::describeApplication();
    cg::qt::Program program;
    QElapsedTimer pressed;
    FirstPaint shown([&] {
        std::printf("%lld\n", static_cast<long long>(pressed.nsecsElapsed() / 1000));
        std::fflush(stdout);
        QApplication::quit();
    });
    // Pressed once the start screen is on the screen, as a user would.
    FirstPaint up([&] {
        pressed.start();
        program.window.startWindow().startButton().click();
        if (timeInizio) program.window.mainWindow().canvas().installEventFilter(&shown);
    });
    program.window.startWindow().installEventFilter(&up);
    return QApplication::exec();
}
