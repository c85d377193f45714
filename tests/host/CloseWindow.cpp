// Asks a window to close the way a window manager does when its close button is pressed: with the
// WM_DELETE_WINDOW message of the window's WM_PROTOCOLS. The virtual display of the tests has no window
// manager.
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: close-window WINDOW_ID\n";
        return EXIT_FAILURE;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "close-window: no display\n";
        return EXIT_FAILURE;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // A window that does not take the message would be destroyed by the window manager instead.
    Atom* protocols = nullptr;
    int count = 0;
    bool takesClose = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        takesClose = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
    }
    if (!takesClose) {
        std::cerr << "close-window: the window does not take WM_DELETE_WINDOW\n";
        XCloseDisplay(display);
        return EXIT_FAILURE;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
