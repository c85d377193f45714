// A row in the manner of the recharge list that shows the first-recharge reward: its contents before the
// first recharge, and the button that collects it afterwards.
#pragma once

#include "engine/base/Callback.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class MessButton;

class PutVIPFristItem : public gui::Widget {
public:
    static constexpr engine::Size kSize{906, 220};

    using Widget::Widget;

    bool init() override;

    /// Null unless the reward waits to be collected.
    MessButton* collectButton() const { return m_getBtn; }
    /// Called once the collection has been sent, so that the list that holds the row waits for it.
    void bindEvtCollectSent(engine::Callback<> handler) { m_onCollectSent = std::move(handler); }

private:
    void buildPreview();
    void buildCollect();
    void onItemBtnClicked();
    void onGetBtnClicked();

    gui::Widget* m_bgImg = nullptr;
    MessButton* m_getBtn = nullptr;
    engine::Callback<> m_onCollectSent;
};
