/*
 * Draws an icon and a number on a plate, and can change the number later.
 */
#include "Classes/gui/widget/AttributeItem.h"

#include "tarsex/tarsex_gui/Build.h"

namespace gui {
namespace {

constexpr float kIconX = 22;
constexpr float kValueX = 62;

}  // namespace

AttributeItem::AttributeItem(Root* root, std::string icon, int value)
    : Image(root, utils::getPicture("showroom_sxdi.png")), m_icon(std::move(icon)), m_value(value) {}

bool AttributeItem::init() {
    Image::init();
    addImage(this, m_icon, at(kIconX, getHeight() / 2));
    m_valueText =
        addText(this, std::to_string(m_value), "white_1", at(kValueX, getHeight() / 2).anchor(kLeft));
    return true;
}

// The number is stored here because the text overload leaves it alone. Call it after init, which
// makes the label.
void AttributeItem::setValue(int value) {
    m_value = value;
    setValue(std::to_string(value));
}

}  // namespace gui
