// A dialog without buttons that fades out by itself, or closes at a touch.
#pragma once

#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

class ToastDialog : public DialogBase {
public:
    // `duration` is that of the fade, which starts after a second.
    ToastDialog(gui::Root* root, float duration, AlertHandler handler);

    using DialogBase::show;
    void show() override;

    // Replies MBCLICK_YES and closes the toast.
    void onFadeEnd();
    // For a subclass to bind to the end of a touch.
    void onBackClick(BaseObject* sender, const vek::EventArg& arg);

protected:
    // The widget that fades; a subclass makes it in its init().
    gui::Widget* m_board = nullptr;

private:
    float m_duration;
    AlertHandler m_handler;
};
