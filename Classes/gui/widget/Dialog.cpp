#include "Classes/gui/widget/Dialog.h"

#include "tarsex/tarsex_gui/Build.h"

namespace gui {
namespace {

constexpr float kTextY = 38;

}  // namespace

Dialog::Dialog(Root* root, std::string text)
    : Image(root, utils::getPicture("battle_duihuakuang.png")), m_text(std::move(text)) {}

bool Dialog::init() {
    Image::init();
    m_words = addText(this, m_text, "yellow_1", at(getWidth() / 2, kTextY));
    return true;
}

// Turned over, the body lies where the tail was: the words move with it, and stay upright.
void Dialog::setTurnedOver(bool turned) {
    setFlipY(turned);
    place(m_words, at(getWidth() / 2, turned ? getHeight() - kTextY : kTextY));
}

}  // namespace gui
