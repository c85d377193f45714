// A row of the recharge list: a package's price and gold, the bonus of a first recharge, and the button that
// pays for it through the platform.
#pragma once

#include <json/value.h>

#include "Classes/MessageBox.h"
#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_gui/controls/ControlDeclarations.h"

class PutVIPItem : public gui::Widget {
public:
    /// Three rows and their gaps fill the VIP pages' list, which rests on whole rows.
    static constexpr engine::Size kSize{906, 160};

    using Widget::Widget;

    bool init() override;
    /// Shows an entry of "pfList".
    void setItem(const Json::Value& entry);

    /// Recharges the package by its platform id on YES. No box of the list leads here: its button pays
    /// through the platform.
    void onPutMessageBox(MBCLICK_TYPE button);

private:
    void onPutBtnClicked();
    void onPlatformPay();

    gui::Widget* m_bgImg = nullptr;
    gui::Button* m_putBtn = nullptr;
    FontText* m_amountText = nullptr;
    gui::Image* m_coinImg = nullptr;
    FontText* m_goldText = nullptr;
    gui::Image* m_bonusTag = nullptr;
    Json::Value m_entry;
};
