/*
 * Enters each dialog into the queue on creation and takes it out on destruction, if the queue
 * still exists.
 */
#include "tarsex/tarsex_gui/forms/DialogBase.h"

#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

DialogBase::~DialogBase() {
    if (auto* queue = AlertDialogManager::existingInstance()) queue->forget(this);
}

void DialogBase::onCreate() {
    AlertDialogManager::instance()->pushAlertDialog(this);
}
