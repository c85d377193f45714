// A ship's icon in the row at the foot of the deployment view, with its name.
#pragma once

#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class Ship;

/// The picture of the ship's look.
std::string shipLookIcon(const Ship& ship);

class SFShipItem : public gui::Image {
public:
    SFShipItem(gui::Root* root, Ship* ship);

    bool init() override;
    Ship* ship() const { return m_ship; }

private:
    void onUpdateAvatar();

    engine::Watch<Ship> m_ship;
};
