/*
 * Shows one recharge package and starts its payment. init builds the row with empty texts, and
 * setItem fills in price and gold, then adds the bonus if the player hasn't recharged yet. The
 * button doesn't pay at once: it starts a short timer, and the timer's handler passes the amount
 * and the role id to the platform.
 */
#include "Classes/gui/scene/vip/PutVIPItem.h"

#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/ItemVIPItem.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/platform/Platform.h"

namespace {

constexpr int kRowPieces = 1027;
constexpr int kStripPieces = 1283;
constexpr Size kBonusStripSize{490, 44};
constexpr float kTextGap = 10;
/// The platform's dialog follows the button's press a little later.
constexpr float kPayDelay = 0.2f;

}  // namespace

bool PutVIPItem::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    m_bgImg = addPanel(this, "all_di3_", kRowPieces, kSize, at(kSize.width / 2, kSize.height / 2));
    setContentSize(kSize);

    auto* moneyCell = add<ItemVIPItem>(m_bgImg, at(m_bgImg, 0.1f, 0.5f));
    moneyCell->setItem("money");
    // This picture is decoration; the row's own button does the paying.
    moneyCell->clickTarget = false;
    addImage(m_bgImg, "pay_xian.png", at(m_bgImg, 0.2f, 0.5f));
    m_amountText = addText(m_bgImg, "", {"white_4", 28}, at(m_bgImg, 0.25f, 0.65f).anchor(kLeft));
    // Coin and gold have no position yet, because it depends on the width of texts that setItem
    // writes.
    m_coinImg = addImage(m_amountText, "all_xiaojinbi.png", unplaced().anchor(kLeft));
    m_goldText = addText(m_coinImg, "", {"yellow_1", 28}, unplaced().anchor(kLeft));
    auto* bonusBg = addPanel(m_bgImg, "all_di21_", kStripPieces, kBonusStripSize, at(m_bgImg, 0.5f, 0.33f));
    m_bonusTag = addImage(bonusBg, "pay_qita.png", at(bonusBg, 0.05f, 0.5f).anchor(kLeft));
    m_putBtn =
        addButton(m_bgImg, "pay_chongzhi.png", at(m_bgImg, 0.88f, 0.5f), this, &PutVIPItem::onPutBtnClicked);
    return true;
}

void PutVIPItem::setItem(const Json::Value& entry) {
    // Kept for the payment, which reads the price again when the timer fires.
    m_entry = entry;
    m_amountText->setText(tr("vip14") + std::to_string(json::asInt(entry, "RMB")) + tr("vip18"));
    const std::string gold = std::to_string(json::asInt(entry, "original"));
    m_goldText->setText(gold);
    // Placed after both texts are set: the coin starts 10 beyond the end of the price, and the
    // gold 10 beyond the coin. An amount text 120 wide puts the coin at x 130.
    place(m_coinImg,
          at(m_amountText->getContentSize().width + kTextGap, m_amountText->getContentSize().height / 2));
    place(m_goldText,
          at(m_coinImg->getContentSize().width + kTextGap, m_coinImg->getContentSize().height / 2));
    // In a later state the row is finished here, with the tag picture from init and no bonus
    // figure.
    if (thePlayer().m_vipInfo->queryInt("isFirst", 0) != FIRST_RECHARGE_NONE) return;

    // Before the first recharge every package pays its gold twice.
    m_bonusTag->setPicture("pay_lingzeng.png");
    auto* firstCoin = addImage(m_bonusTag, "all_xiaojinbi.png", rightOf(m_bonusTag, kTextGap));
    place(firstCoin,
          at(m_bonusTag->getContentSize().width + kTextGap, m_bonusTag->getContentSize().height / 2)
              .anchor(kLeft));
    // The bonus equals the package's own gold, so one with 300 shows 300 in both places.
    addText(firstCoin, gold, {"green_3", 28},
            at(firstCoin->getContentSize().width + kTextGap, firstCoin->getContentSize().height / 2)
                .anchor(kLeft));
    addImage(m_bgImg, "pay_fanbei.png", at(0, m_bgImg->getContentSize().height).anchor(kTopLeft));
}

void PutVIPItem::onPutBtnClicked() {
    scheduleOnce(&PutVIPItem::onPlatformPay, kPayDelay);
}

void PutVIPItem::onPlatformPay() {
    // The platform call takes a float, while the entry holds the price as a whole number.
    const auto amount = static_cast<float>(json::asInt(m_entry, "RMB"));
    const std::string account = net::HttpProxy::instance()->getRoleID();
    onKestroPlatformPay(amount, account);
}

void PutVIPItem::onPutMessageBox(MBCLICK_TYPE button) {
    // Another answer than YES sends nothing.
    if (button == MBCLICK_YES) thePlayer().m_vipInfo->sendRecharge(0, json::asString(m_entry, "pfID"));
}
