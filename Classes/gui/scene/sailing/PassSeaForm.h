// The pop-up that says that a sea stage has been passed.
#pragma once

#include "Classes/gui/form/BasePassForm.h"

class PassSeaForm : public BasePassForm {
public:
    using BasePassForm::BasePassForm;

    bool init() override;
    void setStageName(const std::string& name) override;
};
