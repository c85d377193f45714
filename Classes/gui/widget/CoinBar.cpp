/*
 * Puts an icon and a number label on a background picture. The label is made in init(), so the
 * number, its font and its size can be set only after that.
 */
#include "Classes/gui/widget/CoinBar.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/CounterBar.h"

CoinBar::CoinBar(gui::Root* root, const std::string& background, std::string icon)
    : Image(root, utils::getPicture(background)), m_icon(std::move(icon)) {}

bool CoinBar::init() {
    Image::init();
    addImage(this, m_icon, at(this, 0, 0.5f).z(1));
    m_pNumText = add<gui::StaticText>(this, centreOf(this).z(2), "");
    return true;
}

void CoinBar::setNum(int num) {
    m_pNumText->setText(utils::getAbbrString(num));
}
