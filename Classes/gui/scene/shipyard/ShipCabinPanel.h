// The sailor page of the ship bag: one ship with its four cabins, and a row for each that tells when it
// opens, what its trade does, or what its sailor adds.
#pragma once

#include <array>

#include "Classes/gui/scene/shipyard/ShipPanel.h"

class ShipItemCell;

class ShipCabinPanel : public ShipPanel {
public:
    static constexpr int kCabins = 4;

    using ShipPanel::ShipPanel;

    bool init() override;
    void setShipInfo(Ship* ship) override;

    void initShipCabinImge();
    void setGoldOpenCabins();
    void cleanShipItemCellImg();
    /// Whether cabin 1 to 4 is open; false for any other number.
    bool getIsOpen(int cabin) const;
    ShipItemCell* cabinCell(int cabin) const;
    FontText* rowState(int cabin) const {
        return cabin >= 1 && cabin <= kCabins ? m_rows[cabin - 1].state : nullptr;
    }

    /// A sailor's skill value as the row writes it: an officer's in tenths of a percent.
    static std::string sailorValueText(int subOcc, int value);

private:
    struct Row {
        gui::Image* icon = nullptr;
        FontText* name = nullptr;
        FontText* state = nullptr;
    };
    void showOpen(int cabin);

    std::array<ShipItemCell*, kCabins> m_cabinCells{};
    std::array<Row, kCabins> m_rows{};
};
