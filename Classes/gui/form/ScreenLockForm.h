// An invisible form that keeps touches from the forms below it.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class ScreenLockForm : public gui::Form {
public:
    using Form::Form;

    bool init() override {
        Form::init();
        setOpacity(0);
        return true;
    }
};
