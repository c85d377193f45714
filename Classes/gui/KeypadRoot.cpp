#include "Classes/gui/KeypadRoot.h"

#include "Classes/gui/Screen.h"
#include "Classes/platform/Platform.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

KeypadRoot::KeypadRoot() {
    setKeysEnabled(true);
}

void KeypadRoot::keyBackClicked() {
    if (!getIsMenuPause()) return;
    if (m_quitBox) {
        desktop().deleteForm(m_quitBox);  // counts as "no"
    } else {
        gui::showMessageBox(tr("item310"), {this, &KeypadRoot::onBackConfirm}, MT_YESNO);
        m_quitBox = AlertDialogManager::instance()->newest();
        // A lesson of a form that is still sliding in would otherwise lay its overlay over the question.
        if (m_quitBox) m_quitBox->m_bKeepsOnTop = true;
    }
}

// The question is the game's, not the screen's: it stands on the screen that follows, unanswered, rather than
// going with this one.
void KeypadRoot::onExit() {
    if (const engine::Ptr<gui::Form> question = m_quitBox.get()) {
        m_quitBox = nullptr;
        if (!deleteForm(question)) question->removeFromParent();
        auto* next = dynamic_cast<KeypadRoot*>(gui::Desktop::currentRoot());
        if (next && next != this && !next->m_quitBox) next->keyBackClicked();
    }
    gui::Root::onExit();
}

void KeypadRoot::onBackConfirm(MBCLICK_TYPE button) {
    if (button != MBCLICK_YES) return;
    onLogout();
    engine::Director::instance().end();
}

void KeypadRoot::keyMenuClicked() {
    if (!getIsMenuPause()) return;
    if (m_menuPaused) {
        resumeSchedulerAndActions();
    } else {
        pauseSchedulerAndActions();
    }
    m_menuPaused = !m_menuPaused;
}
