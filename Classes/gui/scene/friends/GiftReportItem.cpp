/*
 * Makes a gift row whose parts all start hidden, so that a row without a gift stays a bare stripe.
 * setItem fills in age, sender and label, then shows either the open button or a picture of what
 * became of the gift; these two share one spot.
 */
#include "Classes/gui/scene/friends/GiftReportItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/ReportRows.h"

namespace {

constexpr int kFontSize = 26;
constexpr float kAgeX = 67;
constexpr float kNameX = 145;
constexpr float kEndX = 810;

}  // namespace

GiftReportItem::GiftReportItem(gui::Root* root, const std::string& picture) : Image(root, picture) {}

bool GiftReportItem::init() {
    Image::init();
    // Cut to a whole number: a height of 75 gives 37, not 37.5.
    const float y = static_cast<float>(static_cast<int>(getHeight() * 0.5f));
    m_ageText = addText(this, "", {"white_3", kFontSize}, at(kAgeX, y).hidden());
    m_nameText = addText(this, "", {"yellow_1", kFontSize}, at(kNameX, y).anchor(kLeft).hidden());
    m_nameText->clickTarget = true;
    m_labelText = addText(this, tr("item440"), {"white_3", kFontSize},
                          at(m_nameText->getWidth() + kNameX, y).anchor(kLeft).hidden());
    m_statusImg = addImage(this, "friend_yichashou.png", at(kEndX, y).hidden());
    m_openBtn = addButton(this, "friend_dakai.png", at(kEndX, y).hidden());
    return true;
}

void GiftReportItem::setItem(const Json::Value& gift) {
    m_receiveTime = static_cast<unsigned>(json::asInt64(gift, "receiveTime"));
    m_giftID = json::asString(gift, "giftID");
    m_ageText->setKey(isDaysOld(m_receiveTime) ? "white_3" : "green_3");
    m_ageText->setText(ageText(m_receiveTime));
    m_nameText->setText(json::asString(gift, "name"));
    // The label follows the name, whose width is known only once its text is set. A name 90 wide
    // puts the label at 145 + 90 = 235.
    const float y = m_labelText->getPositionY();
    place(m_labelText, at(m_nameText->getWidth() + kNameX, y).anchor(kLeft));

    switch (json::asInt(gift, "overTime")) {
        case FRIEND_GIFT_EXPIRED:
            m_statusImg->setPicture("friend_yiguoqi.png");
            m_statusImg->setVisible(true);
            m_openBtn->setVisible(false);
            break;
        case FRIEND_GIFT_OPENED:
            m_statusImg->setPicture("friend_yichashou.png");
            m_statusImg->setVisible(true);
            m_openBtn->setVisible(false);
            break;
        // Any other state can still be opened. The status picture needs no hiding, as it is still
        // hidden on a row filled for the first time.
        default: m_openBtn->setVisible(true);
    }
    for (gui::Widget* text : {m_ageText, m_nameText, m_labelText}) text->setVisible(true);
}
