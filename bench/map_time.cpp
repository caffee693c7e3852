// Starts a program and says how long it took, from the fork, until the X server mapped its
// first top-level window, or its n-th with --map N: `map_time [--map N] PROGRAM [ARGUMENTS...]`
// prints microseconds and ends the program. Needs a display with no window manager (Xvfb), where
// top-level windows are the root's own children.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    int maps = 1;
    if (argc > 2 && std::strcmp(argv[1], "--map") == 0) {
        maps = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 2 || maps < 1) {
        std::fprintf(stderr, "usage: map_time [--map N] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_time: no display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) return 1;
    XEvent event;
    for (int mapped = 0; mapped < maps;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) ++mapped;
    }
    const auto mapped = std::chrono::steady_clock::now();
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count()));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
