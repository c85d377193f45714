// Raiders have won on deck too, and made off with silver: what the voyage's step earned, and what it lost.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaLoseForm.h"

class KeltraLoseForm : public SeaLoseForm {
public:
    using SeaLoseForm::SeaLoseForm;

    bool init() override;
    /// The experience when the fight earned any, over the silver lost, or over the words that none was.
    int detailRows() const override;
    /// No land battle follows: the screen closes.
    void confirm() override;

private:
    bool lostSilver() const;
};
