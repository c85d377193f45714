/*
 * Builds one refill row from its DepotKind and keeps the three changing numbers, amount, purchases
 * left and price, in step with the player's record. init creates the widgets first and then calls
 * showNumbers, which writes to them without a null check. After a purchase onRefreshNum runs
 * showNumbers again.
 */
#include "Classes/gui/scene/sailing/DepotItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/DepotKind.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

// From the row's right edge, and from its top.
constexpr float kLabelInset = 385;
constexpr float kButtonInset = 97;
constexpr float kUpperLineDrop = 38;
constexpr float kLowerLineDrop = 80;

constexpr float kIconLeft = 133;
constexpr float kRemainingLeft = 125;
constexpr Size kBarSize{74, 30};
constexpr int kBarInset = 3;

}  // namespace

bool DepotItem::init() {
    if (!Image::init()) return false;
    const float labelX = getWidth() - kLabelInset;
    const float upperY = getHeight() - kUpperLineDrop;
    const float lowerY = getHeight() - kLowerLineDrop;

    addImage(this, m_kind.label, at(labelX, upperY).z(1));
    auto* icon = addImage(this, m_kind.icon, at(kIconLeft, upperY).anchor(kLeft).z(2));
    // The bar is placed by the icon's width: an icon 40 wide gives the power bar a left edge of 40
    // + 135 = 175, just past the icon's own right edge at 133 + 40 = 173.
    buildBar(icon->getWidth() + m_kind.barIndent, upperY);
    addText(this, tr("item277"), "white_1", at(labelX, lowerY).z(2));
    m_remainingText = addText(this, "", "green_1", at(kRemainingLeft, lowerY).anchor(kLeft).z(2));
    m_button = addButton(this, "main_buchong.png", at(this, 1, 0.5f).offset(-kButtonInset, 0).z(3));
    m_priceText = addText(m_button, "", "yellow_2", at(m_button, 0, 1).offset(133, -20).z(1));
    showNumbers();
    return true;
}

void DepotItem::buildBar(float left, float y) {
    m_bar = add<gui::ProgressBar>(this, at(left + kBarSize.width / 2, y).z(2),
                                  gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", kBarSize),
                                  m_kind.barMiddle, m_kind.barEnd);
    m_bar->m_pText->setVisible(false);
    m_bar->setTopInterval(kBarInset);
    // The maximum is set once, here; showNumbers refreshes the value alone.
    m_bar->setMaxValue(m_kind.most());
}

void DepotItem::onRefreshNum() {
    gui::showTipID(m_kind.boughtMessage);
    showNumbers();
}

void DepotItem::showNumbers() {
    m_bar->setValue(m_kind.amount());
    m_remainingText->setText("X" + std::to_string(m_kind.remaining()));
    m_priceText->setText(std::to_string(m_kind.price()));
}
