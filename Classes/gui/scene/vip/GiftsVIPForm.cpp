#include "Classes/gui/scene/vip/GiftsVIPForm.h"

#include <utility>

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/GiftsVIPItem.h"
#include "Classes/gui/scene/vip/MessButton.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr int kEmptyFontSize = 32;

}  // namespace

bool GiftsVIPForm::init() {
    if (!WoodForm::init()) return false;
    buildPage("pay_libaobiaoti.png");
    addCornerButton("pay_lijichongzhi.png", turnAfterSlide([] { ui().showChargeForm(); }));
    m_emptyText = addText(m_board, tr("item429"), {"white_3", kEmptyFontSize}, centreOf(m_board));
    update();
    listen(GBE_ITEM_PURCHASED, &GiftsVIPForm::onBuyItemCB);
    return true;
}

void GiftsVIPForm::update() {
    const Json::Value& bags = json::at(thePlayer().m_vipInfo->m_json, "gbList");
    m_list->removeAllItem();
    for (const Json::Value& bag : bags) {
        auto* row = createInst<GiftsVIPItem>(getRoot());
        // Bound after the row's own handler, so that it runs once the row has decided.
        row->buyButton()->bindEvtClick(this, [this, row] { onBuyBtnClicked(*row); });
        m_list->addItem(row);
        row->setItem(bag);
    }
    m_emptyText->setVisible(bags.empty());
}

void GiftsVIPForm::onBuyBtnClicked(const GiftsVIPItem& row) {
    if (row.sentPurchase()) m_curGiftbagID = row.buyButton()->m_message;
}

void GiftsVIPForm::onBuyItemCB(const GBEventArg& arg) {
    // Whatever the answer, the bag no longer waits for it.
    const std::string waited = std::exchange(m_curGiftbagID, {});
    if (!arg.as<bool>()) return;
    // A bundle is sold once, so one that lies in the bag has been bought. So has one sent again after a lost
    // reply: the server answers the repeat with the first purchase, when the form waits for it no more.
    bool bought = false;
    for (const Json::Value& bag : Json::Value(json::at(thePlayer().m_vipInfo->m_json, "gbList"))) {
        const std::string id = json::asString(bag, "giftbagID");
        if (id != waited && thePlayer().m_kitbag->getGoodsItemCount(id) == 0) continue;
        thePlayer().m_vipInfo->removeGifts(id);
        bought = true;
    }
    if (!bought) return;
    gui::showTipID("recharge2");
    update();
}
