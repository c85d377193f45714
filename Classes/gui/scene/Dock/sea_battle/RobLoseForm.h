// A fight for a piece of treasure has been lost on deck.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaLoseForm.h"

class RobLoseForm : public SeaLoseForm {
public:
    using SeaLoseForm::SeaLoseForm;

    bool init() override;
    /// No land battle follows: the screen closes.
    void confirm() override;
};
