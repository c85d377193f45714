/*
 * Writes the two names at equal distances from the bar's middle, then places the bar itself at the
 * top centre of the screen.
 */
#include "Classes/gui/widget/BattleTopBar.h"

#include "tarsex/tarsex_gui/Build.h"

namespace gui {
namespace {

constexpr float kNameFromCentre = 130;
constexpr float kNameY = 62;

}  // namespace

BattleTopBar::BattleTopBar(Root* root, std::string leftName, std::string rightName)
    : Image(root, utils::getPicture("battle_mingchenglan.png")),
      m_leftName(std::move(leftName)),
      m_rightName(std::move(rightName)) {}

bool BattleTopBar::init() {
    Image::init();
    // Anchored on its right, this name grows away from the middle however long it is; the other
    // one mirrors it.
    addText(this, m_leftName, "white_1", at(getWidth() / 2 - kNameFromCentre, kNameY).anchor(kRight));
    addText(this, m_rightName, "white_1", at(getWidth() / 2 + kNameFromCentre, kNameY).anchor(kLeft));
    place(this, onScreen(0, 0, ALIGN_TOP_CENTER).anchor(kTop));
    return true;
}

}  // namespace gui
