/*
 * Lists one card for each level named in the VIP table, with buttons that lead to the gift bags
 * and the recharge page.
 */
#include "Classes/gui/scene/vip/PowerVIPForm.h"

#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/PowerVIPItem.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

bool PowerVIPForm::init() {
    if (!WoodForm::init()) return false;
    buildPage("pay_tequanbiaoti.png");
    m_giftsBtn = addTitleButton("pay_libaoanniu.png", turnAfterSlide([] { ui().showGiftsVIPForm(); }));
    addCornerButton("pay_lijichongzhi.png", turnAfterSlide([] { ui().showChargeForm(); }));
    // Comes after the gifts button is made, because update sets its visibility.
    update();
    return true;
}

void PowerVIPForm::update() {
    m_giftsBtn->setVisible(thePlayer().m_vipInfo->m_hasGifts);
    m_list->removeAllItem();
    // The member names must begin with a number, as std::stoi throws otherwise.
    for (const std::string& level : tables().vipMess().getMemberNames()) {
        auto* card = createInst<PowerVIPItem>(getRoot());
        card->setItem(std::stoi(level));
        m_list->addItem(card);
    }
}
