// Another captain's ship has been beaten, and the boarding is next.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaWinForm.h"

class PVPWinForm : public SeaWinForm {
public:
    using SeaWinForm::SeaWinForm;

    bool init() override;
};
