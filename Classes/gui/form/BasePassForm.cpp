/*
 * Builds a centred notice from a board picture, a line of text, an icon and a confirm button,
 * which disposes of the form. The setters write straight to widgets that init() makes, so they can
 * be called only after it.
 */
#include "Classes/gui/form/BasePassForm.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kTextTop = 60;
constexpr float kIconRise = 10;
constexpr float kButtonY = 35;

}  // namespace

bool BasePassForm::init() {
    DialogBase::init();
    m_board = addImage(this, "quest_shijiandi.png", onScreenY(0, 0, ALIGN_CENTER));
    m_textLbl = addText(m_board, "", "yellow_2", at(m_board, 0.5f, 1).offset(0, -kTextTop));
    m_iconImg = addImage(m_board, "main_guanqia.png", centreOf(m_board).offset(0, kIconRise));
    m_confirmBtn = addButton(m_board, "all_queding.png", at(m_board->getWidth() / 2, kButtonY).z(4), this,
                             &BasePassForm::onConfirmBtnClick);
    return true;
}

void BasePassForm::setStageName(const std::string& name) {
    // The name goes in twice: inside the sentence, and alone so that it can be picked out there.
    setTextWithName(tr("battle02") + name, name);
}

void BasePassForm::setTextWithName(const std::string& text, const std::string& name) {
    setText(text);
    m_textLbl->addTagText(name, "red_1");
}

void BasePassForm::onConfirmBtnClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
