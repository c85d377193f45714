// Raiders have won on deck too, and made off with silver.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaLoseForm.h"

class KeltraLoseForm : public SeaLoseForm {
public:
    using SeaLoseForm::SeaLoseForm;

    bool init() override;
    int detailRows() const override { return 1; }
    /// No land battle follows: the screen closes.
    void confirm() override;
};
