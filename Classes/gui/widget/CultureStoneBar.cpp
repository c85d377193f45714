/*
 * Shows a count read straight from the player's bag. It listens to no event, so the number changes
 * only when onStoneChanged() is called.
 */
#include "Classes/gui/widget/CultureStoneBar.h"

#include "Classes/entity/Kitbag.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace gui {
namespace {

constexpr char kCultureStone[] = "PYS";
constexpr float kIconScale = 0.5f;

}  // namespace

CultureStoneBar::CultureStoneBar(Root* root) : CounterBar(root, utils::getSpriteFrame("pys.png")) {}

bool CultureStoneBar::init() {
    if (!CounterBar::init()) return false;
    iconImg()->scale(kIconScale);
    // Needs the number image that the base's init() has made.
    onStoneChanged();
    return true;
}

int CultureStoneBar::getNum() const {
    return thePlayer().m_kitbag->getGoodsItemCount(kCultureStone);
}

void CultureStoneBar::onStoneChanged() {
    // Goes past setNum(), which would abbreviate a count of nine digits or more.
    numImg()->setText(getNum());
}

}  // namespace gui
