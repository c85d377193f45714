/*
 * Shows the first-recharge picture with one button whose role is chosen once, in init, from the
 * player's "isFirst" state. Before a recharge it opens the recharge list; with a reward waiting it
 * sends the collection, and the purchase event then brings the outcome. In other states the button
 * stays without a handler. m_collecting ties the reply to the request of this window.
 */
#include "Classes/gui/scene/vip/VIPFristFrom.h"

#include <utility>

#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr std::uint8_t kBackdropOpacity = 100;
constexpr char kGlowFile[] = "datas/particle/effect_8.plist";
constexpr int kGlowZ = 8;
// The glow runs round a rectangle from the button's centre: up, right, down and left.
constexpr float kGlowWidth = 0.17f;
constexpr float kGlowHeight = 0.08f;
constexpr float kGlowUpSeconds = 0.2f;
constexpr float kGlowAcrossSeconds = 0.5f;

}  // namespace

bool VIPFristFrom::init() {
    if (!Form::init()) return false;
    setOpacity(kBackdropOpacity);
    m_panelImg = addImage(this, "pay_shouchong.png", onScreenY(0, 0, ALIGN_CENTER));
    addButton(m_panelImg, "login_cha.png", at(m_panelImg, 0.95f, 0.88f), this,
              &VIPFristFrom::onExitBtnClicked);
    m_rechargeBtn = addButton(m_panelImg, "pay_lijichongzhi.png", at(m_panelImg, 0.755f, 0.12f));

    switch (thePlayer().m_vipInfo->queryInt("isFirst", 0)) {
        case FIRST_RECHARGE_NONE:
            m_rechargeBtn->bindEvtClick(this, &VIPFristFrom::onRechargeBtnClicked);
            break;
        case FIRST_RECHARGE_REWARD_WAITING:
            m_rechargeBtn->setDisplayFrame(utils::getPicture("pay_lingqu.png"));
            m_rechargeBtn->bindEvtClick(this, &VIPFristFrom::onGetAward);
            addGlow();
            break;
        default: break;
    }
    listen(GBE_ITEM_PURCHASED, &VIPFristFrom::onGetAwardCB);
    return true;
}

// The four moves add up to zero, so each round of 1.4 seconds ends where it began and the endless
// repeat does not drift. Distances are fractions of the panel, not of the button: on a panel 800
// wide the glow travels 136 across.
void VIPFristFrom::addGlow() {
    const Size panel = m_panelImg->getContentSize();
    auto* glow = engine::create<engine::ParticleSystem>(kGlowFile);
    glow->setPositionType(engine::ParticleSystem::PositionType::Relative);
    m_rechargeBtn->addChild(glow, kGlowZ, kGlowTag);
    glow->setPosition({0, 0});
    const Vec2 up{0, panel.height * kGlowHeight};
    const Vec2 across{panel.width * kGlowWidth, 0};
    glow->runAction(act::repeatForever(
        act::sequence(act::moveBy(kGlowUpSeconds, up), act::moveBy(kGlowAcrossSeconds, across),
                      act::moveBy(kGlowUpSeconds, -up), act::moveBy(kGlowAcrossSeconds, -across))));
}

void VIPFristFrom::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}

void VIPFristFrom::onRechargeBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // While the VIP record is not loaded this only requests it and returns null; the window closes
    // either way.
    ui().showChargeForm();
    arg.handled = true;
    dispose();
}

void VIPFristFrom::onGetAward() {
    Warehouse& warehouse = *thePlayer().m_warehouse;
    // The reward needs a free cell in the bag, so with none left a tip is shown and nothing is
    // sent.
    if (warehouse.getFreeCellCount() <= 0) return gui::showTipID("recharge5");
    m_collecting = warehouse.purchase(thePlayer().m_vipInfo->queryStr("frID"), 1);
}

void VIPFristFrom::onGetAwardCB(const GBEventArg& arg) {
    // Purchases made elsewhere raise the same event and are ignored while nothing is being
    // collected. The exchange clears the flag before the outcome is read, so after a failure the
    // window stays open and the player can try again.
    if (!std::exchange(m_collecting, false) || !arg.as<bool>()) return;
    gui::showTipID("recharge4");
    thePlayer().m_vipInfo->removeFirstGifts();
    dispose();
}
