/*
 * Holds a face and a back of which one is visible, and swaps them with a turn in two halves.
 * setValue must come before setFlip, since the turn only reveals what is already on the face. At
 * the end finish posts kFlipFinished, by which the form learns that it may go on.
 */
#include "Classes/gui/scene/daily/LoginRewardItem.h"

#include "Classes/gui/Screen.h"
#include "engine/base/NotificationCenter.h"

namespace {

constexpr float kHalfTurnSeconds = 0.5f;
constexpr Vec2 kMaskPlace{76, 76};
/// The count stands with its lower right corner near that of the face.
constexpr float kCountX = 0.81f;
constexpr float kCountY = 0.16f;
constexpr int kCountSize = 20;

// Negative types are currencies with fixed pictures; for any other type the item table gives the
// icon by itemID.
enum RewardType { kSilver = -1, kGold = -2 };

std::string iconOf(const std::string& itemID, int type) {
    if (type == kSilver) return "yinbi.png";
    if (type == kGold) return "jinbi.png";
    return json::asString(tables().item(), itemID, "iconPath");
}

}  // namespace

LoginRewardItem::LoginRewardItem(gui::Root* root) : Clickable(root) {
    clickTarget = true;
}

bool LoginRewardItem::init() {
    if (!Clickable::init()) return false;
    setContentSize(kCardSize);
    m_face = addImage(this, "login_yilingqu.png", centreOf(this).hidden());
    m_back = addImage(this, "login_beimian.png", centreOf(this));
    return true;
}

// Meant to run once for a card, as each call adds another icon and count to the face. Both are
// children of the face, so they stay hidden with it until the turn.
void LoginRewardItem::setValue(const std::string& itemID, int type, int count, bool faceUp) {
    clickTarget = false;
    m_face->setVisible(faceUp);
    m_back->setVisible(!faceUp);
    addImage(m_face, iconOf(itemID, type), centreOf(m_face));
    m_face->setPicture("login_kelingqu.png");
    addText(m_face, std::to_string(count), {"whilte_1", kCountSize},
            at(m_face, kCountX, kCountY).anchor(kBottomRight));
}

void LoginRewardItem::setFlip(bool greyed) {
    if (greyed) {
        m_face->setPicture("login_yilingqu.png");
        // Added after the reward, so that the mask lies over the icon and the count.
        addImage(m_face, "login_mengban.png", at(kMaskPlace));
    } else {
        m_face->setPicture("login_kelingqu.png");
    }
    // The back turns edge-on and hides; then the face comes round from edge-on.
    m_face->runAction(act::sequence(act::delay(kHalfTurnSeconds), act::show(),
                                    act::orbit(kHalfTurnSeconds, 270, 90),
                                    act::call({this, &LoginRewardItem::finish})));
    m_back->runAction(
        act::sequence(act::orbit(kHalfTurnSeconds, 0, 90), act::hide(), act::delay(kHalfTurnSeconds)));
}

void LoginRewardItem::finish() {
    place(m_face, centreOf(this));
    place(m_back, centreOf(this));
    engine::NotificationCenter::instance().post(kFlipFinished, this);
}

bool LoginRewardItem::onTouchBegan(engine::Touch* touch) {
    Clickable::onTouchBegan(touch);
    capture();
    // Accepts the touch whatever the base class answered.
    return true;
}
