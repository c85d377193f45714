// A small board with a text, which stays until it is touched. Screens ask for one through gui::showToast.
#pragma once

#include "Classes/gui/form/GUIMessageBoxBase.h"
#include "tarsex/tarsex_gui/forms/ToastDialog.h"

class GUIToast : public ToastDialog, public GUIMessageBoxBase {
public:
    GUIToast(gui::Root* root, std::string text, float seconds, const AlertHandler& handler);

    bool init() override;

    /// Starts no fade, so `seconds` has no effect.
    void show() override { DialogBase::show(); }
    using ToastDialog::show;
};

/// Queues a toast.
GUIToast* showToastDialog(const std::string& text, float seconds, const AlertHandler& handler);
