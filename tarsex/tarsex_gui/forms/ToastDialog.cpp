/*
 * Showing the toast starts one sequence: a second at full strength, the fade, then the reply and
 * the removal. A touch goes straight to that same ending.
 */
#include "tarsex/tarsex_gui/forms/ToastDialog.h"

#include "engine/action/Actions.h"
#include "tarsex/tarsex_gui/common/Root.h"

namespace act = engine::act;

namespace {

constexpr float kReadingSeconds = 1;

}  // namespace

ToastDialog::ToastDialog(gui::Root* root, float duration, AlertHandler handler)
    : DialogBase(root), m_duration(duration), m_handler(std::move(handler)) {}

void ToastDialog::show() {
    DialogBase::show();
    gui::Widget* fading = m_board ? m_board : this;
    fading->runAction(act::sequence(act::delay(kReadingSeconds), act::fadeOut(m_duration),
                                    act::call(this, &ToastDialog::onFadeEnd)));
}

void ToastDialog::onFadeEnd() {
    // The handler may close the toast itself, and getRoot() is still read after it returns.
    const engine::Ptr<ToastDialog> self(this);
    m_handler(MBCLICK_YES);
    if (gui::Root* root = getRoot()) root->deleteForm(this);
}

void ToastDialog::onBackClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    onFadeEnd();
}
