/*
 * Builds the highlight and the name label once in init(); afterwards the setters only switch their
 * visibility, so neither may be called before init().
 */
#include "Classes/gui/widget/BaseItem.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

// Measured from the picture's lower edge, so a negative value puts the name below it.
constexpr float kNameDrop = -15;
constexpr int kNameSize = 20;
constexpr int kFrameZ = 10;

}  // namespace

bool BaseItem::init() {
    if (!Image::init()) return false;
    clickTarget = true;
    m_selectFrame = addImage(this, "all_xuanzhong.png", centreOf(this).z(kFrameZ).hidden());
    m_nameText = addText(this, " ", {"brown_1", kNameSize}, at(getContentSize().width / 2, kNameDrop));
    return true;
}

void BaseItem::showName(bool shown) {
    m_nameText->setVisible(shown);
}

void BaseItem::setSelected(bool selected) {
    m_selectFrame->setVisible(selected);
}
