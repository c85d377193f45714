/*
 * Shows one offer's text on a strip, left-aligned 3 percent in from the edge and centred in
 * height.
 */
#include "Classes/gui/form/UpVIPItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr int kTextSize = 22;

}  // namespace

UpVIPItem::UpVIPItem(gui::Root* root, std::string text)
    : Image(root, utils::getSpriteFrame("pay_di.png")), m_text(std::move(text)) {}

bool UpVIPItem::init() {
    if (!Image::init()) return false;
    addText(this, m_text, {"white_4", kTextSize}, at(this, 0.03f, 0.5f).anchor(kLeft));
    return true;
}
