// A sea monster has got the better of the ship.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaLoseForm.h"

class OctopusLoseForm : public SeaLoseForm {
public:
    using SeaLoseForm::SeaLoseForm;

    bool init() override;
};
