// The gifts that friends have sent, newest first, each opened into the bag with a tap.
#pragma once

#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class GiftReportItem;

namespace gui {
class ScrollView;
}

/// The newer gift first; rows without a gift last.
bool compareReportTime(const GiftReportItem* a, const GiftReportItem* b);

class GiftReportForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;
    /// Makes every row anew from the player's gifts.
    void update();
    using Widget::update;

private:
    GiftReportItem* makeRow();
    void onOpenBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onExitBtnClicked(BaseObject*, const vek::EventArg& arg);

    gui::UILayout m_layout;
    gui::ScrollView* m_giftList = nullptr;
};
