// The looping animation that covers the screen while a request is under way.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class ScreenLoadingForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;
};
