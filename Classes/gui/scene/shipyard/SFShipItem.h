// A ship's icon in the row at the foot of the deployment view, with its name.
#pragma once

#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class Ship;

/// The picture of the ship's look.
std::string shipLookIcon(const Ship& ship);

class SFShipItem : public gui::Image {
public:
    SFShipItem(gui::Root* root, Ship* ship);

    bool init() override;
    Ship* ship() const { return m_ship; }
    /// Draws the name, which hangs under the picture at its own size however small the picture is drawn, no
    /// wider than `width` in the icon's parent. After the icon's separate scale.
    void fitName(float width);

private:
    void onUpdateAvatar();

    engine::Watch<Ship> m_ship;
    FontText* m_name = nullptr;
};
