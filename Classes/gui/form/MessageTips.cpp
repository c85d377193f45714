/*
 * Builds a pop-up whose picture stays hidden until setImage() gives it one. The badge is a child
 * of that picture and so stays hidden along with it. The setters write to widgets that init()
 * creates, so init() has to run first. The button fires the confirm event and then closes the
 * form.
 */
#include "Classes/gui/form/MessageTips.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/ItemVIPItem.h"

bool MessageTips::init() {
    Form::init();
    auto* background = addImage(this, "quest_shijiandi.png", onScreenY(0, -2, ALIGN_CENTER).z(1));
    auto* frame = addImage(background, "all_landi.png", centreOf(background).z(1));
    addButton(background, "all_queding.png", at(background, 0.5f, 0.15f).z(1), this,
              &MessageTips::onConfirmClicked);
    m_itemPicture = addImage(frame, "all_landi.png", centreOf(frame).z(1).hidden());
    m_qualityBadge = addImage(m_itemPicture, "all_D.png", kQualityBadgePlace);
    m_messageText = addText(background, "", {"brown_1", 26}, at(background, 0.5f, 0.8f).z(1));
    return true;
}

void MessageTips::setImage(const std::string& picture) {
    m_itemPicture->setVisible(true);
    m_itemPicture->setPicture(picture);
}

void MessageTips::setQualityIcon(const std::string& picture) {
    m_qualityBadge->setVisible(!picture.empty());
    // An empty name leaves the former picture on the hidden badge, and the next name replaces it.
    if (!picture.empty()) m_qualityBadge->setPicture(picture);
}

void MessageTips::setText(const std::string& text, const std::string& highlight, const std::string& fontKey) {
    m_messageText->setText(text);
    m_messageText->addTagText(highlight, fontKey);
}

void MessageTips::onConfirmClicked(BaseObject*, const vek::EventArg& arg) {
    // The handlers get this same argument, and get it before it is marked as handled.
    m_evtConfirm.fire(arg);
    arg.handled = true;
    dispose();
}
