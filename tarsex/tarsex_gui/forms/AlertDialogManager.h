// The queue that shows dialogs one at a time, each on the screen that is current when its turn comes.
#pragma once

#include <deque>
#include <vector>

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
    // The desktop calls these as another screen covers `root` and as `root` is on top again. A dialog shown
    // on a covered screen stays there, unanswered, and holds back none that the screens above it show; it
    // comes back into the queue with its screen, before those still waiting.
    void setAside(gui::Root* covered);
    void takeBack(gui::Root* root);
    // Closes the shown dialog, those set aside and the waiting ones, unanswered. A screen that this leaves
    // without any form is popped.
    void clear();

    bool isHolding() const { return m_holding; }
    // The shown dialog counts too, but not those set aside on covered screens.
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
    // After the front has left the queue.
    void goOn();

    std::deque<Entry> m_queue;
    std::vector<DialogBase*> m_setAside;  // shown on covered screens; their screens own them
    bool m_holding = false;
};
