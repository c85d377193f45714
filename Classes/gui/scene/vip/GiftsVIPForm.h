// The VIP gift bags that the server offers, each sold once from its VIP level.
#pragma once

#include <string>

#include "Classes/gui/scene/vip/VipPage.h"

class FontText;
class GBEventArg;
class GiftsVIPItem;

class GiftsVIPForm : public VipPage {
public:
    using VipPage::VipPage;

    bool init() override;
    using VipPage::update;
    /// Makes the rows anew from "gbList".
    void update();

private:
    void onBuyBtnClicked(const GiftsVIPItem& row);
    void onBuyItemCB(const GBEventArg& arg);

    FontText* m_emptyText = nullptr;
    /// The bag whose purchase has been sent and not answered yet; empty when there is none.
    std::string m_curGiftbagID;
};
