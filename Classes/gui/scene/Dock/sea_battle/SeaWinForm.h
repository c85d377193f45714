// The look that the results of all won fights at sea share.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaResultForm.h"

class SeaWinForm : public SeaResultForm {
public:
    using SeaResultForm::SeaResultForm;

    bool init() override;
};
