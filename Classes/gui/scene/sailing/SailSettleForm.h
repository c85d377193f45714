// What a voyage has brought: its loot, experience and silver.
#pragma once

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/ChainWoodForm.h"

namespace gui {
struct SCHideArg;
}

class SailSettleForm : public ChainWoodForm, public KeepsTipsClear {
public:
    explicit SailSettleForm(gui::Root* root);

    bool init() override;
    void entry() override;

    /// The player has pressed the end button.
    void bindEvtClose(auto* listener, auto handler) { m_closeEvent.bind(listener, std::move(handler)); }
    /// The earnings' lines: the name, the experience and the silver.
    engine::Rect tipsStandAbove() const override;

private:
    void buildLoot();
    void buildGains();
    /// After the experience, `exp`, on the name's row while it fits there.
    void buildCoinLine(Widget* frame, const engine::Node* exp);
    void onItemSVMove(BaseObject* sender, const gui::SCHideArg& arg);
    void onCancelBtnClick(BaseObject* sender, const vek::EventArg& arg);

    Widget* m_leftArrow = nullptr;
    Widget* m_rightArrow = nullptr;
    Widget* m_endBtn = nullptr;
    Widget* m_gains = nullptr;
    TutorialGuide m_guide;
    vek::Event<> m_closeEvent{this};
};
