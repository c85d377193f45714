// A sail, armour plate, cannon or figurehead, in the ship bag or mounted on a ship.
#pragma once

#include <string>

#include "Classes/entity/Dock/ShipPart.h"
#include "Classes/entity/ShipEquipBase.h"

class ShipEquip : public ShipPart, public ShipEquipBase {
public:
    explicit ShipEquip(const Json::Value& json);

    void clearValues() override;
    /// Takes over a newer record of the same piece, with both attribute lists.
    void refreshAllValues(const Json::Value& json);
    /// The name, with " +3" after it at upgrade level 3.
    std::string getNameLevel() const;

    /// Upgrades the piece, which is mounted on the ship `sID`.
    void upgrade(const std::string& sID);
    /// The command of upgrade, by which its failure is known.
    static constexpr char kUpgradeCommand[] = "upShipEquip";

    std::vector<EquipValue> m_nValues;  ///< The attributes at the next upgrade level.

private:
    void onUpgradeEquipCB(const Json::Value& reply);
};
