#include "Classes/gui/scene/Loading/ReloadMgr.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Loading/ReloadingForm.h"

void ReloadMgr::reloadAllTextures() {
    gui::Root* root = gui::Desktop::currentRoot();
    if (!root) return;
    if (m_reloadingForm) {
        Log::info("reloading form exist, delete it...");
        desktop().deleteForm(m_reloadingForm);
    }
    m_reloadingForm = root->createForm<ReloadingForm>();
    root->pauseSchedulerAndActions();
    Log::info("current Root--------------------- = %p", root);
    engine::Director::instance().scheduler().schedule({this, &ReloadMgr::loadTexture});
}

// A texture rebuilds itself when it is next drawn, so the reload is over with its first step.
void ReloadMgr::loadTexture() {
    engine::Director::instance().scheduler().unschedule(this, &ReloadMgr::loadTexture);
    if (m_reloadingForm) desktop().deleteForm(m_reloadingForm);
}
