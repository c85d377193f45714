// Runs the game in a desktop window, as a phone's activity would.
#pragma once

#include <functional>
#include <optional>

#include "engine/app/Window.h"
#include "host/desktop/LocalPlatform.h"
#include "host/desktop/Options.h"
#include "server/LocalServer.h"

class DesktopHost {
public:
    /// Opens the window and launches the game. Throws std::runtime_error when there can be no window or no
    /// server.
    explicit DesktopHost(const Options& options);
    /// Shuts the game down while its graphics context is still there.
    ~DesktopHost();

    /// Runs frames until the player closes the window or quits the game. `shown` is told after each frame
    /// that reaches the window.
    void run(const std::function<void()>& shown = {});

private:
    /// Starts the server inside the game. What keeps it from starting, such as a saved game that cannot be
    /// read or written, is shown in a box before it is thrown.
    void startServer();

    engine::Window m_window;
    LocalPlatform m_platform;
    std::optional<server::LocalServer> m_server;
};
