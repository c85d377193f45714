// The game's message boxes. Screens ask for one through gui::showMessageBox.
#pragma once

#include "Classes/gui/form/GUIMessageBoxBase.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"

/// With a confirm button.
class GUIMessageBox_YES : public AlertDialog_YES, public GUIMessageBoxBase {
public:
    GUIMessageBox_YES(gui::Root* root, std::string text, const AlertHandler& handler, bool closeAfterReply);

    bool init() override;
};

/// With a cancel button on the left and a confirm button on the right.
class GUIMessageBox_YESNO : public AlertDialog_YESNO, public GUIMessageBoxBase {
public:
    GUIMessageBox_YESNO(gui::Root* root, std::string text, const AlertHandler& handler, bool closeAfterReply);

    bool init() override;
};

/// Always closes after its reply.
class GUIMessageBox_CHARGE : public GUIMessageBox_YESNO {
public:
    GUIMessageBox_CHARGE(gui::Root* root, std::string text, const AlertHandler& handler)
        : GUIMessageBox_YESNO(root, std::move(text), handler, true) {}
};

/// Queues a box of that type. Null, after an assertion, for an unknown type.
AlertDialog* showAlert(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                       bool closeAfterReply);
/// A one-button box that replies to nobody.
AlertDialog* showAlert(const std::string& text, bool closeAfterReply);
