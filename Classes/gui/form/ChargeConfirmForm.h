// An invisible form that says that gold is short, offers to recharge, and lasts as long as that question.
#pragma once

#include "Classes/gui/form/ScreenLockForm.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class ChargeConfirmForm : public ScreenLockForm {
public:
    using ScreenLockForm::ScreenLockForm;

    void onAdded() override;

private:
    void onChargeConfirm(MBCLICK_TYPE button);
    void onAlertQueueEmpty();
};
