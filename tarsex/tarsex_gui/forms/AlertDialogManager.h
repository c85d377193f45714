// The queue that shows dialogs one at a time, each on the screen that is current when its turn comes.
#pragma once

#include <deque>

#include "engine/base/Callback.h"
#include "tarsex/tarsex_utils/Singleton.h"

class DialogBase;
namespace gui {
class Root;
}

class AlertDialogManager : public vek::Singleton<AlertDialogManager> {
public:
    ~AlertDialogManager() override;

    // Called whenever the last dialog has gone, and when holding ends. It outlasts the instance.
    static void setQueueEmptyHandler(engine::Callback<> handler);

    // Dialogs call these themselves, as they are created and destroyed.
    void pushAlertDialog(DialogBase* dialog);
    void popAlertDialog();
    void forget(const DialogBase* dialog);

    // From keep() until free(), a dialog that finds the queue empty waits too.
    void keep() { m_holding = true; }
    void free();
    // Puts the shown dialog on `root` when it outlasts its screen; the desktop calls this as it pops a
    // screen.
    void standOn(gui::Root* root);
    // Closes the shown dialog and drops the waiting ones, unanswered. A screen that this leaves without any
    // form is popped.
    void clear();

    bool isHolding() const { return m_holding; }
    // The shown dialog counts too.
    std::size_t size() const { return m_queue.size(); }
    // The dialog that is shown or held back; null when there is none.
    DialogBase* current() const { return m_queue.empty() ? nullptr : m_queue.front().dialog; }
    // The dialog that was queued last; null when there is none.
    DialogBase* newest() const { return m_queue.empty() ? nullptr : m_queue.back().dialog; }

private:
    struct Entry {
        DialogBase* dialog;
        engine::Ptr<DialogBase> waiting;  // owns the dialog until it is shown; then its root does
    };

    void showCurrent();

    std::deque<Entry> m_queue;
    bool m_holding = false;
};
