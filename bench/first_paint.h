// Runs a function from the event loop once the widget it watches has painted for the first
// time, that paint flushed to the screen; and what the start-up figures print then.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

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

// Prints the microseconds since the moment STARTUP_T0 names (seconds since the epoch, as the
// shell's EPOCHREALTIME reads just before it forks the program) and ends the program.
inline void printSinceForkAndQuit() {
    const char* t0 = std::getenv("STARTUP_T0");
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::printf("%lld\n",
                t0 ? static_cast<long long>((now - std::strtod(t0, nullptr)) * 1e6) : -1LL);
    std::fflush(stdout);
    QApplication::quit();
}
