// The base of dialogs that answer through buttons. While one exists, the back and menu keys do nothing.
#pragma once

#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

namespace gui {
class Button;
}

// A subclass builds the widgets in its init() and binds the buttons to the handlers here.
class AlertDialog : public DialogBase {
public:
    // Without `closeOnClick` the dialog stays until its owner closes it.
    AlertDialog(gui::Root* root, AlertHandler handler, bool closeOnClick);
    ~AlertDialog() override;

    gui::Button* getYesButton() const { return m_yesButton; }
    void onYESBtnClicked(BaseObject*, const vek::EventArg& arg) { answer(MBCLICK_YES, arg); }

protected:
    void answer(MBCLICK_TYPE button, const vek::EventArg& arg);
    void onEnter() override;

    gui::Widget* m_board = nullptr;
    gui::Button* m_yesButton = nullptr;

private:
    static inline int sm_livingCount = 0;

    AlertHandler m_handler;
    bool m_closeOnClick;
    engine::Watch<gui::Root> m_lockedRoot;
};

// With one button.
class AlertDialog_YES : public AlertDialog {
public:
    using AlertDialog::AlertDialog;
};

// With two.
class AlertDialog_YESNO : public AlertDialog {
public:
    using AlertDialog::AlertDialog;

    void onNOBtnClicked(BaseObject*, const vek::EventArg& arg) { answer(MBCLICK_NO, arg); }

protected:
    gui::Button* m_noButton = nullptr;
};
