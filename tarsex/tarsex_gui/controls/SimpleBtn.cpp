/*
 * Adds one thing to the centre of a button, a picture or a text, depending on the constructor
 * used.
 */
#include "tarsex/tarsex_gui/controls/SimpleBtn.h"

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace gui {

SimpleBtn::SimpleBtn(Root* root, engine::SpriteFrame* normal, engine::SpriteFrame* topFrame)
    : Button(root, normal), m_pTopFrame(topFrame) {}

SimpleBtn::SimpleBtn(Root* root, engine::SpriteFrame* normal, std::string topText)
    : Button(root, normal), m_sTopText(std::move(topText)) {}

bool SimpleBtn::init() {
    if (!Button::init()) return false;
    const Placement centre = centreOf(this).exact().z(1);
    // A null frame or an empty text adds nothing.
    if (m_pTopFrame) {
        add<Image>(this, centre, m_pTopFrame.get());
    } else if (!m_sTopText.empty()) {
        m_pTopText = add<StaticText>(this, centre, m_sTopText);
    }
    return true;
}

void SimpleBtn::setToptextColor(engine::Color3 color) {
    // Null until init has added a text, so a colour set before that is dropped, as it is on a
    // button with a picture.
    if (m_pTopText) m_pTopText->setForeColor(color);
}

}  // namespace gui
