// A ship's picture and name, with the dock's food and endurance and the button that refills them.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class Ship;
class ShipStockBar;

class FoodAndEnduWidget : public gui::Image {
public:
    FoodAndEnduWidget(gui::Root* root, Ship* ship);

    bool init() override;

    /// Reads the ship's look and name again.
    void update();
    using Image::update;

    void setShip(Ship* ship);
    /// A picture that is missing shows the error picture or, failing that too, a plain brig.
    void setAvatar(const std::string& picture);
    /// These two hold until the dock's amount next changes.
    void setFood(int most, int amount);
    void setEndu(int most, int amount);

    void bindEvtAvatarClick(auto* listener, auto handler) {
        m_avatarClickEvent.bind(listener, std::move(handler));
    }

private:
    void onAvatarClick(BaseObject*, const vek::EventArg& arg) { m_avatarClickEvent.fire(arg); }
    void onUpdateAvatar() { update(); }
    /// Nothing to do: the bars follow the dock's food and endurance by themselves.
    void onSupplySucc() {}
    void onSupplyClick();

    engine::Watch<Ship> m_ship;
    gui::Image* m_avatarImage = nullptr;
    FontText* m_nameText = nullptr;
    ShipStockBar* m_foodBar = nullptr;
    ShipStockBar* m_enduBar = nullptr;
    vek::Event<> m_avatarClickEvent{this};
};
