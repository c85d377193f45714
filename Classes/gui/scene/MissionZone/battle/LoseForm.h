// A lost mission: advice on growing stronger, and a replay of the battle.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class LoseForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

private:
    void buildLinks(Widget* panel);
    void onRecordBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onConfirmBtnClicked(BaseObject* sender, const vek::EventArg& arg);
};
