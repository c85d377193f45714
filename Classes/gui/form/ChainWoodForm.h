// The frame of the smaller pop-ups: a chained board with a close button and, once it is set, a title.
#pragma once

#include "Classes/gui/form/ChainForm.h"

class ChainWoodForm : public ChainForm {
public:
    using ChainForm::ChainForm;

    bool init() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;
};
