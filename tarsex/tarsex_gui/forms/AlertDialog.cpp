#include "tarsex/tarsex_gui/forms/AlertDialog.h"

#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"

namespace {

void enableKeys(gui::Root* root, bool enabled) {
    if (root) root->setIsMenuPause(enabled);
}

}  // namespace

AlertDialog::AlertDialog(gui::Root* root, AlertHandler handler, bool closeOnClick)
    : DialogBase(root),
      m_handler(std::move(handler)),
      m_closeOnClick(closeOnClick),
      m_lockedRoot(gui::Desktop::currentRoot()) {
    ++sm_livingCount;
    enableKeys(m_lockedRoot, false);
}

AlertDialog::~AlertDialog() {
    // The answer may have opened another screen, and another alert may be waiting.
    enableKeys(m_lockedRoot, true);
    enableKeys(getRoot(), true);
    enableKeys(gui::Desktop::currentRoot(), --sm_livingCount == 0);
}

// A dialog that had to wait may come up on another screen than it was made for.
void AlertDialog::onEnter() {
    DialogBase::onEnter();
    enableKeys(getRoot(), false);
}

void AlertDialog::answer(MBCLICK_TYPE button, const vek::EventArg& arg) {
    const engine::Ptr<AlertDialog> self(this);
    arg.handled = true;
    m_handler(button);
    if (m_closeOnClick && isRunning() && getRoot()) getRoot()->deleteForm(this);
}
