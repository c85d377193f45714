// The plain notice that a stage has been passed.
#pragma once

#include "Classes/gui/form/BasePassForm.h"

class PassStageForm : public BasePassForm {
public:
    using BasePassForm::BasePassForm;

    bool init() override;
    void setStageName(const std::string& name) override;
};
