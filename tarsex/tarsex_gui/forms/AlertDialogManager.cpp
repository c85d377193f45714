#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

namespace {

engine::Callback<>& queueEmptyHandler() {
    static engine::Callback<> handler;
    return handler;
}

}  // namespace

AlertDialogManager::~AlertDialogManager() {
    // The waiting dialogs die with the queue, and look for themselves in it as they do.
    std::exchange(m_queue, {});
}

void AlertDialogManager::setQueueEmptyHandler(engine::Callback<> handler) {
    queueEmptyHandler() = std::move(handler);
}

void AlertDialogManager::pushAlertDialog(DialogBase* dialog) {
    m_queue.push_back({dialog, dialog});
    if (m_holding || current() != dialog) dialog->hide();
    if (!m_holding) showCurrent();
}

void AlertDialogManager::popAlertDialog() {
    if (m_queue.empty()) return;
    const Entry popped = std::move(m_queue.front());
    m_queue.pop_front();
    goOn();
}

void AlertDialogManager::goOn() {
    if (m_queue.empty()) {
        queueEmptyHandler()();
    } else {
        showCurrent();
    }
}

void AlertDialogManager::forget(const DialogBase* dialog) {
    // Only the shown dialog and those set aside can die while they are queued: the queue owns the others.
    if (std::erase(m_setAside, dialog) != 0) return;
    if (dialog == current()) popAlertDialog();
}

void AlertDialogManager::showCurrent() {
    gui::Root* root = gui::Desktop::currentRoot();
    if (!root || m_queue.empty()) return;
    const engine::Ptr<DialogBase> dialog = std::exchange(m_queue.front().waiting, nullptr);
    if (!dialog) return;

    // Its opener may have added it already, to a screen that has been left since.
    if (dialog->getParent() != root) {
        dialog->removeFromParent(false);
        dialog->setRoot(root);
        root->addForm(dialog.get());
    }
    dialog->show();
}

void AlertDialogManager::standOn(gui::Root* root) {
    // A dialog still waiting finds the current screen when its turn comes.
    if (!root || m_queue.empty() || m_queue.front().waiting) return;
    const engine::Ptr<DialogBase> shown = m_queue.front().dialog;
    if (!shown->outlastsScreen || shown->getRoot() == root) return;
    shown->removeFromParent(false);
    shown->setRoot(root);
    root->addForm(shown.get());
}

void AlertDialogManager::setAside(gui::Root* covered) {
    if (m_queue.empty() || m_queue.front().waiting || m_queue.front().dialog->getRoot() != covered) return;
    m_setAside.push_back(m_queue.front().dialog);
    m_queue.pop_front();
    goOn();
}

void AlertDialogManager::takeBack(gui::Root* root) {
    for (auto dialog = m_setAside.begin(); dialog != m_setAside.end();) {
        if ((*dialog)->getRoot() != root) {
            ++dialog;
            continue;
        }
        if (m_queue.empty() || m_queue.front().waiting) {
            // Still shown where it was.
            m_queue.push_front({*dialog, nullptr});
        } else {
            // One shown meanwhile is answered first, as a failed request's that comes down from the screen
            // above.
            (*dialog)->hide();
            m_queue.insert(std::next(m_queue.begin()), {*dialog, *dialog});
        }
        dialog = m_setAside.erase(dialog);
    }
}

void AlertDialogManager::free() {
    if (!std::exchange(m_holding, false)) return;
    queueEmptyHandler()();
    showCurrent();
}

void AlertDialogManager::clear() {
    for (DialogBase* dialog : std::exchange(m_setAside, {})) {
        if (gui::Root* root = dialog->getRoot()) root->deleteForm(dialog);
    }
    if (m_queue.empty()) return;
    const std::deque<Entry> dropped = std::exchange(m_queue, {});
    for (auto entry = dropped.rbegin(); entry != dropped.rend(); ++entry) {
        if (gui::Root* root = entry->dialog->getRoot()) root->deleteForm(entry->dialog);
    }
    if (m_queue.empty()) queueEmptyHandler()();

    const gui::Root* root = gui::Desktop::currentRoot();
    if (root && !root->getActiveForm()) gui::Desktop::instance()->popRoot();
}
