// Runs the game in a desktop window, as a phone's activity would.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/app/Window.h"
#include "host/desktop/GameBoxes.h"
#include "host/desktop/LocalPlatform.h"
#include "host/desktop/Options.h"
#include "server/LocalServer.h"

class DesktopHost {
public:
    /// A reason not to start that the player has already been told, on the terminal and in a box.
    struct Told : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens the window and launches the game. Throws std::runtime_error when there can be no window, and
    /// Told when there can be no server.
    explicit DesktopHost(const Options& options);
    /// Shuts the game down while its graphics context is still there. What is said meanwhile goes to the
    /// terminal only.
    ~DesktopHost();

    /// Runs frames until the player closes the window or quits the game. `shown` is told after each frame
    /// that reaches the window.
    void run(const std::function<void()>& shown = {});

private:
    /// Starts the server inside the game. What keeps it from starting, such as a saved game that cannot be
    /// read or written, goes to the terminal and into a box before it is thrown as Told.
    void startServer();

    engine::Window m_window;
    LocalPlatform m_platform;
    std::optional<server::LocalServer> m_server;
    /// Once the game has been launched; before, only a native box can tell why it cannot start.
    std::optional<GameBoxes> m_boxes;
};
