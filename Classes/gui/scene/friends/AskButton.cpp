/*
 * Adds a count badge to a button, placed by shares of the button's size.
 */
#include "Classes/gui/scene/friends/AskButton.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Vec2 kBadge{0.95f, 0.93f};

}  // namespace

bool AskButton::init() {
    Button::init();
    m_numImage = addImage(this, "main_renwushuliang.png", at(this, kBadge.x, kBadge.y));
    m_numText = addText(m_numImage, "", "white_3", centreOf(m_numImage));
    return true;
}

void AskButton::setNum(int count) {
    m_numText->setText(std::to_string(count));
}

// The number is a child of the badge picture, so hiding the picture hides both.
void AskButton::setNumVisible(bool visible) {
    m_numImage->setVisible(visible);
}
