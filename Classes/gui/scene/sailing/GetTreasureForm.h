// The event board for a treasure that has been found.
#pragma once

#include "Classes/gui/form/FightEventForm.h"

class GetTreasureForm : public FightEventForm {
public:
    using FightEventForm::FightEventForm;
};
