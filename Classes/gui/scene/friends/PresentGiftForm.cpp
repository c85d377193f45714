/*
 * Shows a gift with a light over it and sends it on a tap to the captain in the player's
 * m_visitRid. The tap leaves the form open; it closes when GBE_FRIEND_GIFT_SENT arrives, or by the
 * exit button.
 */
#include "Classes/gui/scene/friends/PresentGiftForm.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace {

constexpr char kLightAnimations[] = "datas/picture/cartoon/battle/battle_guangxiao.xml";
/// From the gift's centre.
constexpr Vec2 kLightOffset{-8, 16};

}  // namespace

bool PresentGiftForm::init() {
    Form::init();
    m_layout = gui::loadLayout(this, "present_gift");
    m_layout.get<gui::Button>("exitBtn")->bindEvtClick(this, &PresentGiftForm::onExitBtnClicked);
    m_layout.get<gui::Button>("presentBtn")->bindEvtClick(this, &PresentGiftForm::onPresentBtnClicked);

    // Loaded before getAnimate is asked for "win" below.
    animations().loadAnimations(kLightAnimations);
    auto* gift = m_layout.get<gui::Image>("topImg");
    // The light is a child of the gift picture, so it is placed from that picture's centre and
    // moves along with it.
    auto* light = addImage(gift, "sl1.png", at(gift, 0.5f, 0.5f).offset(kLightOffset.x, kLightOffset.y));
    // Without the animation the light stays as it is.
    if (auto* shine = animations().getAnimate("win")) light->runAction(act::sequence(shine));
    listen(GBE_FRIEND_GIFT_SENT, &PresentGiftForm::onPresentCB);
    return true;
}

void PresentGiftForm::onPresentBtnClicked(BaseObject*, const vek::EventArg& arg) {
    thePlayer().sendFriendGift(thePlayer().m_visitRid);
    arg.handled = true;
}

void PresentGiftForm::onPresentCB() {
    dispose();
}

void PresentGiftForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
