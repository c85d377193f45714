// What both pages of the ship bag show of their ship: its name, look, type and fighting value, with the hints
// that the pages swipe round. The equipment page and the cabin page build their cells under it.
#pragma once

#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class Ship;
class ShipBagForm;

namespace gui {
class Image;
}

class ShipPanel : public gui::Widget {
public:
    static constexpr engine::Size kSize{442, 530};

    using Widget::Widget;

    /// Redraws the ship and its positions. Null changes nothing.
    virtual void setShipInfo(Ship* ship) = 0;
    Ship* ship() const { return m_ship; }

    /// Hears the clicks on the cells.
    ShipBagForm* owner = nullptr;

protected:
    /// `top` is the height of the name's line, from which the others follow.
    void buildHeader(float nameY, float shipY, float typeY, float valueY, float hintY, float hintInset);
    void showHeader(Ship* ship);
    void onEquipGridClicked(BaseObject* sender, const vek::EventArg& arg);

    engine::Watch<Ship> m_ship;

private:
    FontText* m_nameText = nullptr;
    gui::Image* m_shipImage = nullptr;
    gui::Image* m_typeIcon = nullptr;
    FontText* m_valueText = nullptr;
    gui::Image* m_leftHint = nullptr;
    gui::Image* m_rightHint = nullptr;
};
