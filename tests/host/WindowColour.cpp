// Prints the colour that a window shows at a point of its own, as "RED GREEN BLUE" from 0 to 255, for the
// host tests to see what the game draws.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <iostream>

namespace {

/// The share of a pixel that `mask` takes, as a value from 0 to 255.
unsigned long channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    unsigned long shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long top = mask >> shift;
    return ((pixel & mask) >> shift) * 255 / top;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: window-colour WINDOW_ID X Y\n";
        return EXIT_FAILURE;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "window-colour: no display\n";
        return EXIT_FAILURE;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        std::cerr << "window-colour: cannot read the window at " << x << "," << y << '\n';
        XCloseDisplay(display);
        return EXIT_FAILURE;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    std::cout << channel(pixel, image->red_mask) << ' ' << channel(pixel, image->green_mask) << ' '
              << channel(pixel, image->blue_mask) << '\n';
    XDestroyImage(image);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
