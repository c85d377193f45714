// The recharge page: a row for each package that the server offers, the VIP status, and the ways to the
// privileges and the gift bags.
#pragma once

#include "Classes/gui/scene/vip/VipPage.h"

class GBEventArg;
class PutVIPFristItem;

class PutVIPForm : public VipPage {
public:
    using VipPage::VipPage;

    bool init() override;
    using VipPage::update;
    /// Makes the rows anew.
    void update();
    /// Adds a first-recharge row at the end of the list; its collection ends with "recharge4".
    PutVIPFristItem* addFirstRewardRow();

private:
    void onRecharged();
    void onBuyItemCB(const GBEventArg& arg);

    gui::Button* m_giftsBtn = nullptr;
    /// A first-recharge row of this list has sent its collection and waits for the reply.
    bool m_collectingFirstReward = false;
};
