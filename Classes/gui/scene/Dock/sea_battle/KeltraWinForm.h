// Raiders have been beaten on deck.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/PVEWinForm.h"

class KeltraWinForm : public PVEWinForm {
public:
    using PVEWinForm::PVEWinForm;

    /// Also thanks a player who has driven them from a harbour.
    void confirm() override;
};
