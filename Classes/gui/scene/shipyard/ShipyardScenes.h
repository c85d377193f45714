// The shipyard's two screens: the yard with its cards, and the deployment of one ship.
#pragma once

#include "Classes/gui/KeypadRoot.h"
#include "engine/base/Trackable.h"

class Ship;

/// Shows the shipyard form, or the tutorial's scene of the first ship at steps 3 and 173.
class ShipyardScene : public KeypadRoot {
public:
    void onActive() override;
};

/// Shows the deployment form of one ship each time it arrives on the desktop.
class ShipdeployScene : public KeypadRoot {
public:
    explicit ShipdeployScene(Ship* ship) : m_ship(ship) {}

    void onActive() override;

private:
    engine::Watch<Ship> m_ship;
};
