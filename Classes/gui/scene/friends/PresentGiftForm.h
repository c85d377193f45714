// Sends a gift to the friend whose harbour the player is visiting.
#pragma once

#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class PresentGiftForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

private:
    void onPresentBtnClicked(BaseObject*, const vek::EventArg& arg);
    void onExitBtnClicked(BaseObject*, const vek::EventArg& arg);
    void onPresentCB();

    gui::UILayout m_layout;
};
