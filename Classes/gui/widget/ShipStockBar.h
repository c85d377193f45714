// What the bars of food and endurance share: a trough with the plain amount, and an icon at its left.
#pragma once

#include <optional>

#include "tarsex/tarsex_gui/controls/ProgressBar.h"

inline constexpr char kFoodIcon[] = "shipyard_liangshi.png";
inline constexpr char kEnduranceIcon[] = "shipyard_naijiu.png";

class ShipStockBar : public gui::ProgressBar {
public:
    bool init() override;
    /// While the bar is held, it keeps the amount that it holds and takes only `most`.
    void showStock(int most, int amount);
    /// Shows `amount` in place of the dock's until released: a voyage's step, whose reply brings the dock's
    /// amount at its end, shows first what the step spent and then what its event brought.
    void hold(int amount);
    void release();

    gui::Widget* m_iconImage = nullptr;

protected:
    /// `barName` is the common start of the names of the bar's pieces.
    ShipStockBar(gui::Root* root, engine::Size size, const std::string& barName, const char* icon);

private:
    const char* m_icon;
    std::optional<int> m_held;
    int m_stock = 0;  ///< the dock's amount
};
