// What the bars of food and endurance share: a trough with the plain amount, and an icon at its left.
#pragma once

#include "tarsex/tarsex_gui/controls/ProgressBar.h"

inline constexpr char kFoodIcon[] = "shipyard_liangshi.png";
inline constexpr char kEnduranceIcon[] = "shipyard_naijiu.png";

class ShipStockBar : public gui::ProgressBar {
public:
    bool init() override;
    void showStock(int most, int amount);

    gui::Widget* m_iconImage = nullptr;

protected:
    /// `barName` is the common start of the names of the bar's pieces.
    ShipStockBar(gui::Root* root, engine::Size size, const std::string& barName, const char* icon);

private:
    const char* m_icon;
};
