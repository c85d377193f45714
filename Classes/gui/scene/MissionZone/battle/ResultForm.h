// The large panel of a land battle's result, with a box for the score. A tap anywhere confirms it.
#pragma once

#include "Classes/gui/battle/ResultPanel.h"

class ResultForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

protected:
    virtual void onConfirmBtnClicked(BaseObject* /*sender*/, const vek::EventArg& /*arg*/) {}

    ResultPanel m_frame;
    Widget* m_scoreBox = nullptr;
};
