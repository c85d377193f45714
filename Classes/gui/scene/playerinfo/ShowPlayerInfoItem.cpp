/*
 * Draws a label and a value on a picture strip; the constructor stores both strings, and `init`
 * turns them into text widgets that the later calls work on.
 */
#include "Classes/gui/scene/playerinfo/ShowPlayerInfoItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kLabelLeft = 16;
constexpr float kValueLeft = 120;

}  // namespace

ShowPlayerInfoItem::ShowPlayerInfoItem(gui::Root* root, gui::PictureSource picture, std::string label,
                                       std::string value)
    : Image(root, std::move(picture)), m_label(std::move(label)), m_value(std::move(value)) {}

bool ShowPlayerInfoItem::init() {
    if (!Image::init()) return false;
    const float middle = getContentSize().height / 2;
    m_pLabelText = addText(this, m_label, "brown_1", unplaced().z(1));
    // Placed by its centre: a label 80 wide gets 40 + 16 = 56, so its left edge is at 16.
    place(m_pLabelText, at(m_pLabelText->getWidth() / 2 + kLabelLeft, middle));
    m_pValueText = addText(this, m_value, "white_3", at(kValueLeft, middle).anchor(kLeft).z(2));
    m_pValueText->setMagicType(MAGIC_NORMAL);
    return true;
}

void ShowPlayerInfoItem::setText(const std::string& value) {
    // Needs `init` to have run; `m_value` keeps the first value.
    m_pValueText->setText(value);
}

std::string ShowPlayerInfoItem::value() const {
    return m_pValueText->shownText();
}
