// Asks whether to buy one more attempt or all that are left. Its opener does the buying.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

namespace gui {

class BuyForm : public Form {
public:
    BuyForm(Root* root, int priceOne, int priceAll);

    bool init() override;

    /// The form closes once the handlers have run.
    void bindEvtBuy(auto* listener, auto handler) { m_buyEvent.bind(listener, std::move(handler)); }
    void bindEvtBuyAll(auto* listener, auto handler) { m_buyAllEvent.bind(listener, std::move(handler)); }

private:
    void onBuyBtnClick(BaseObject* sender, const vek::EventArg& arg);
    void onBuyAllBtnClick(BaseObject* sender, const vek::EventArg& arg);
    void onCloseBtnClick(BaseObject* sender, const vek::EventArg& arg);

    int m_priceOne;
    int m_priceAll;
    vek::Event<> m_buyEvent{this};
    vek::Event<> m_buyAllEvent{this};
};

}  // namespace gui
