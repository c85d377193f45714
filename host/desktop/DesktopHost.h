// Runs the game in a desktop window, as a phone's activity would.
#pragma once

#include "engine/app/Window.h"
#include "host/desktop/Options.h"

class DesktopHost {
public:
    /// Opens the window and launches the game. Throws engine::Window::Error when there can be no window.
    explicit DesktopHost(const Options& options);
    /// Shuts the game down while its graphics context is still there.
    ~DesktopHost();

    /// Runs frames until the player closes the window or quits the game.
    void run();

private:
    engine::Window m_window;
};
