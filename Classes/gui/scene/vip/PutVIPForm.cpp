/*
 * Fills the recharge page with a row for each package in the player's VIP record, and reacts to
 * two events: a finished recharge closes the page, and the answer to a collected first reward
 * rebuilds it.
 */
#include "Classes/gui/scene/vip/PutVIPForm.h"

#include <utility>

#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/PutVIPFristItem.h"
#include "Classes/gui/scene/vip/PutVIPItem.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

bool PutVIPForm::init() {
    if (!WoodForm::init()) return false;
    buildPage("pay_biaoti.png");
    m_giftsBtn = addTitleButton("pay_libaoanniu.png", turnAtOnce([] { ui().showGiftsVIPForm(); }));
    addCornerButton("pay_tequan.png", turnAtOnce([] { ui().showPowerVIPForm(); }));
    // Needs the list and the gifts button, both made above.
    update();
    listen(GBE_RECHARGE_DONE, &PutVIPForm::onRecharged);
    listen(GBE_ITEM_PURCHASED, &PutVIPForm::onBuyItemCB);
    return true;
}

void PutVIPForm::update() {
    m_list->removeAllItem();
    m_giftsBtn->setVisible(thePlayer().m_vipInfo->m_hasGifts);
    for (const Json::Value& entry : json::at(thePlayer().m_vipInfo->m_json, "pfList")) {
        auto* row = createInst<PutVIPItem>(getRoot());
        m_list->addItem(row);
        row->setItem(entry);
    }
}

PutVIPFristItem* PutVIPForm::addFirstRewardRow() {
    auto* row = createInst<PutVIPFristItem>(getRoot());
    // The row reports its sending here, which is how onBuyItemCB tells its reply from that of
    // another purchase.
    row->bindEvtCollectSent({this, [this] { m_collectingFirstReward = true; }});
    m_list->addItem(row);
    return row;
}

void PutVIPForm::onRecharged() {
    Log::info("onButCB");
    dispose();
}

void PutVIPForm::onBuyItemCB(const GBEventArg& arg) {
    // The flag is read and cleared before the answer is looked at, so a failed collection ends the
    // wait too.
    if (!std::exchange(m_collectingFirstReward, false) || !arg.as<bool>()) return;
    gui::showTipID("recharge4");
    // The record changes before update, which makes the rows from it.
    thePlayer().m_vipInfo->removeFirstGifts();
    update();
}
