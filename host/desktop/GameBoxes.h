// While the game runs, what the engine would say in a native box is said in the game's own box, inside the
// window, so that the game never waits on a window of the system: an error that the log shows, for one.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Trackable.h"

class GameBoxes : public engine::Trackable {
public:
    /// Takes the engine's boxes over. A text still goes to the console first, as a box's text always does;
    /// one said off the main thread goes there only.
    GameBoxes();
    /// Leaves them to the console only: the game's box goes with the game, and a native box would hold a game
    /// that the player is closing.
    ~GameBoxes() override;
    GameBoxes(const GameBoxes&) = delete;
    GameBoxes& operator=(const GameBoxes&) = delete;

private:
    /// On the next frame, out of whatever the game was doing when it had something to say.
    void sayLater(const std::string& text);
    void showWaiting(float);

    std::vector<std::string> m_waiting;
    /// What is said while the waiting texts are being shown goes to the console only, so that a box whose
    /// showing itself reports an error cannot bring another each frame.
    bool m_showing = false;
};
