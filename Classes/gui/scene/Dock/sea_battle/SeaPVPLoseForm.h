// Another captain has won at sea, and the boarding is next.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaLoseForm.h"

class SeaPVPLoseForm : public SeaLoseForm {
public:
    using SeaLoseForm::SeaLoseForm;

    bool init() override;
};
