// The event board for a treasure that has been found.
#pragma once

#include "Classes/gui/scene/sailing/FightEventForm.h"

class GetTreasureForm : public FightEventForm {
public:
    using FightEventForm::FightEventForm;
};
