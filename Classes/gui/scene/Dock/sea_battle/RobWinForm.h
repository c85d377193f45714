// A piece of treasure has been won: from another captain alone, or from a wreck's guards with the experience
// and the silver of the voyage's fight.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/PVEWinForm.h"

class RobWinForm : public PVEWinForm {
public:
    using PVEWinForm::PVEWinForm;

    bool init() override;
    /// A piece alone takes the whole box, large.
    int detailRows() const override;

protected:
    std::optional<Prize> prize() const override;
};
