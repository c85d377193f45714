/*
 * A progress bar that keeps the dock's latest amount apart from a held one, which takes precedence
 * on display until it is released.
 */
#include "Classes/gui/widget/ShipStockBar.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr int kBarInset = 3;
constexpr float kIconX = -25;

}  // namespace

ShipStockBar::ShipStockBar(gui::Root* root, Size size, const std::string& barName, const char* icon)
    : ProgressBar(root, gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", size),
                  barName + "lashen.png", barName + "yuanjiao.png"),
      m_icon(icon) {}

bool ShipStockBar::init() {
    if (!ProgressBar::init()) return false;
    setTopInterval(kBarInset);
    m_bShowPercent = false;
    m_iconImage = addImage(this, m_icon, at(kIconX, getHeight() / 2));
    return true;
}

// The amount is stored even while another is held: after hold(30), showStock(100, 80) still shows
// 30, and release then shows 80.
void ShipStockBar::showStock(int most, int amount) {
    m_stock = amount;
    setMaxValue(most);
    setValue(m_held.value_or(amount));
}

void ShipStockBar::hold(int amount) {
    m_held = amount;
    setValue(amount);
}

void ShipStockBar::release() {
    m_held.reset();
    setValue(m_stock);
}
