#include "Classes/gui/KeypadRoot.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/platform/Platform.h"

KeypadRoot::KeypadRoot() {
    setKeysEnabled(true);
}

void KeypadRoot::keyBackClicked() {
    if (!getIsMenuPause()) return;
    if (m_quitBox) {
        desktop().deleteForm(m_quitBox);  // counts as "no"
    } else {
        m_quitBox = showAlert(tr("item310"), {this, &KeypadRoot::onBackConfirm}, MT_YESNO, true);
        m_quitBox->setZOrder(kMessageBoxZOrder);
    }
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
