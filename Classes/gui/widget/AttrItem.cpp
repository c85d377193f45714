/*
 * Lays out an attribute row once, in init, from the strings kept by the constructor.
 */
#include "Classes/gui/widget/AttrItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kIconLeft = 4;
constexpr float kNameLeft = 38;
constexpr float kValueLeft = 116;
constexpr int kNameFontSize = 22;

}  // namespace

AttrItem::AttrItem(gui::Root* root, const std::string& background, std::string icon, std::string name,
                   std::string nameFont, std::string value, std::string valueFont)
    : Image(root, utils::getPicture(background)),
      m_icon(std::move(icon)),
      m_name(std::move(name)),
      m_nameFont(std::move(nameFont)),
      m_value(std::move(value)),
      m_valueFont(std::move(valueFont)) {}

bool AttrItem::init() {
    Image::init();
    // Widgets are placed by their centre, so half the width is added to make x the left edge: an
    // icon 30 wide starting at 4 is centred at 19. The widget is returned with its own type, which
    // lets setKey follow below.
    const auto startAt = [this](auto* widget, float x, int zOrder) {
        return place(widget, at(x + widget->getWidth() / 2, getHeight() / 2).z(zOrder));
    };
    startAt(addImage(this, m_icon), kIconLeft, 1);
    startAt(addText(this, m_name, {m_nameFont, kNameFontSize}), kNameLeft, 2);
    // Measured in one style, so that the values of several rows line up whatever their own.
    startAt(addText(this, m_value, "white_1"), kValueLeft, 3)->setKey(m_valueFont);
    return true;
}
