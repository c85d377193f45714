// The window with its OpenGL ES context. It turns the mouse and keyboard into the director's input.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Bitmap;

class Window {
public:
    struct Options {
        std::string title;
        int width = 960;
        int height = 640;
        // No display and no sound device are needed; frames are drawn off screen.
        bool headless = false;
    };

    // What the desktop does to the window.
    struct Events {
        std::function<void()> minimised;
        std::function<void()> restored;
        std::function<void()> closeRequested;
    };

    // Tells a player why there is no window.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws Error. There is one window at a time; it does not set the director's size.
    explicit Window(const Options& options);
    ~Window();

    // A headless window for all the tests or driven games of a process, replaced only for another size.
    // Graphics drivers are slow to start, and leak when they are unloaded.
    static Window& sharedHeadless(Size size);

    Size size() const;
    void setIcon(const Bitmap& icon);

    // Delivers what has happened: the left button is the finger, Escape the back key and F10 the menu key.
    void pollEvents(const Events& events);
    // Shows the frame that was drawn.
    void present();
    // Sleeps for what is left of a sixtieth of a second, for displays that do not pace present().
    void waitForNextFrame();

    // Replaces the graphics context by a new one, as a phone does to a program in the background.
    void recreateContext();

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace engine
