#include "Classes/gui/form/ChargeConfirmForm.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

void ChargeConfirmForm::onAdded() {
    gui::showChargeMessageBox("ship31", {this, &ChargeConfirmForm::onChargeConfirm});
    listen(GBE_ALERT_QUEUE_EMPTY, &ChargeConfirmForm::onAlertQueueEmpty);
}

void ChargeConfirmForm::onChargeConfirm(MBCLICK_TYPE button) {
    dispose();
    if (button == MBCLICK_YES) ui().showChargeForm();
}

// The question may be dropped unanswered, and this form would then swallow every touch for good.
void ChargeConfirmForm::onAlertQueueEmpty() {
    if (AlertDialogManager::instance()->size() == 0) dispose();
}
