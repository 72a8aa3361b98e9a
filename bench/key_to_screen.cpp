// Key-to-screen time of the real game in a window: an X client presses a
// key through XTest and watches a part of the window's pixels until they
// change, again and again, alternating two keys.
//
//   drumash-bench-keys SAMPLES KEY_ONE KEY_TWO X Y WIDTH HEIGHT
//
// KEY_ONE and KEY_TWO are X key names ("d", "a"); the box is in window
// coordinates. Prints {"samples_ms": [...]} on stdout.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* WINDOW_NAME = "ZORVAN PELTIK DRUMASH";
constexpr int GIVE_UP_MS = 2000;
constexpr int SETTLE_MS = 150;  // after the release, before the next press
constexpr int POLL_US = 200;

Window FindWindow(Display* display, Window window) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool found = std::strcmp(name, WINDOW_NAME) == 0;
        XFree(name);
        if (found) return window;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindWindow(display, children[i]);
        if (children) XFree(children);
    }
    return found;
}

std::vector<char> Pixels(Display* display, Window window, int x, int y, int w, int h) {
    XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<char> bytes(image->data, image->data + image->bytes_per_line * h);
    XDestroyImage(image);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s SAMPLES KEY_ONE KEY_TWO X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int samples = std::atoi(argv[1]);
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]), w = std::atoi(argv[6]), h = std::atoi(argv[7]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window window = FindWindow(display, DefaultRootWindow(display));
    if (!window) {
        std::fprintf(stderr, "no game window\n");
        return 1;
    }
    const KeyCode keys[2] = {XKeysymToKeycode(display, XStringToKeysym(argv[2])),
                             XKeysymToKeycode(display, XStringToKeysym(argv[3]))};
    std::mt19937 rng(1);
    std::string json = "{\"samples_ms\": [";
    for (int i = 0; i < samples; ++i) {
        const std::vector<char> before = Pixels(display, window, x, y, w, h);
        XTestFakeKeyEvent(display, keys[i % 2], True, CurrentTime);
        XFlush(display);
        const auto pressed = Clock::now();
        double ms = -1;
        while (ms < 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(POLL_US));
            const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
            if (Pixels(display, window, x, y, w, h) != before) ms = elapsed;
            if (elapsed > GIVE_UP_MS) break;
        }
        XTestFakeKeyEvent(display, keys[i % 2], False, CurrentTime);
        XFlush(display);
        if (ms < 0) {
            std::fprintf(stderr, "sample %d: the window did not change\n", i);
            return 1;
        }
        json += (i ? ", " : "") + std::to_string(ms);
        // A random extra wait, so the presses fall on every moment of a pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS + rng() % 17));
    }
    std::printf("%s]}\n", json.c_str());
    XCloseDisplay(display);
    return 0;
}
