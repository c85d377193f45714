// The right side of the channel recharge form: a page of labels, three input boxes and a confirm button
// for a payment channel or a phone-card carrier. What is typed is not read: confirming does nothing.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

enum RechargePanelType : int {
    RECHARGE_PANEL_CARD = 0,
    RECHARGE_PANEL_PHONE = 1,
    RECHARGE_PANEL_ONLINE = 2,
};

enum RechargeType : int {
    RECHARGE_CARRIER_1 = 0,
    RECHARGE_CARRIER_2 = 1,
    RECHARGE_CARRIER_3 = 2,
};

class RechargePanel : public gui::Widget {
public:
    static constexpr engine::Size kSize{680, 562};

    /// What the pages differ in.
    struct Page {
        const char* titleKey;
        const char* thirdLabelKey;
        const char* firstHint[2];
        const char* secondHint[2];
    };

    using Widget::Widget;

    bool init() override;

    /// Builds the page of a channel, or of a carrier; any other value leaves the page empty.
    void setPanelType(int type);
    void setMoblieType(int type);

    void setCardForm();
    void setMoblie();
    void setPay();
    void setCarrier2();
    void setCarrier3();

private:
    void build(const Page& page);
    void onConfirmClicked() {}

    gui::Widget* m_pageBg = nullptr;
};
