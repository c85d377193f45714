// An equipment position on the deployment view: the mounted piece with its kind of upgrade, and an arrow when
// the hold has the plain copies for its next level.
#pragma once

#include "Classes/gui/scene/shipyard/ShipPartWidget.h"

class ShipEquip;

/// Whether the piece is of a kind that the upgrade takes, the hold has enough plain copies for its next
/// level, and it is not at the top.
bool canUpgradeShipEquip(const ShipEquip& equip);

class ShipEquipWidget : public ShipPartWidget {
public:
    /// The highest level of ship equipment.
    static constexpr int kTopLevel = 12;
    /// Its instrument's picture faces the other way.
    static constexpr int kMirroredPos = 14;

    using ShipPartWidget::ShipPartWidget;

    bool init() override;
    void setPos(int pos) override;
    void setEquip(ShipEquip* equip);
    ShipEquip* equip() const { return m_equip; }
    bool showsUpgradeArrow() const;

private:
    engine::Watch<ShipEquip> m_equip;
    gui::Image* m_upTypeImage = nullptr;
    gui::Image* m_upArrowImage = nullptr;
};
