// A piece of treasure has been won.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaWinForm.h"

class RobWinForm : public SeaWinForm {
public:
    using SeaWinForm::SeaWinForm;

    bool init() override;
    /// No land battle follows: the screen closes.
    void confirm() override;
};
