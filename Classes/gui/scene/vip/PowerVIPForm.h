// What every VIP level grants, a card a level, with the ways to the recharge list and the gift bags.
#pragma once

#include "Classes/gui/scene/vip/VipPage.h"

class PowerVIPForm : public VipPage {
public:
    using VipPage::VipPage;

    bool init() override;

private:
    using VipPage::update;
    void update();

    gui::Button* m_giftsBtn = nullptr;
};
