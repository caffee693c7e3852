// The program as main() runs it, with "&Inizio" pressed as soon as the start screen is up: the
// main window is then the second window it maps. With --inizio-time it prints the
// microseconds from the press to the main window shown (exposed, its first paint done), and
// ends.
#include "qt/application.h"
#include "qt/program.h"
#include "qt/windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// Runs `then` from the event loop once the watched widget has painted for the first time.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then)
        : then_(std::move(then)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_)
            QTimer::singleShot(0, std::exchange(then_, {}));
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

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
