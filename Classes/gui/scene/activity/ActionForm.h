// The list of timed activities, a row for each entry of the activities table. It makes way for the
// activity screen that one of its rows opens.
#pragma once

#include "Classes/gui/form/WoodForm.h"

class ActionForm : public WoodForm {
public:
    explicit ActionForm(gui::Root* root);
    ~ActionForm() override;

    bool init() override;
};
