/*
 * Creates a fresh harbour form on activation and remembers the newest scene, through which the
 * static showSailScene reaches that form.
 */
#include "Classes/gui/scene/Home/HomeScene.h"

#include "Classes/entity/AnnouncementList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Home/HomeForm.h"

HomeScene::HomeScene() {
    s_latest = this;
}

HomeScene::~HomeScene() {
    // A newer scene may already have registered itself; it must stay registered when an older one
    // goes.
    if (s_latest == this) s_latest = nullptr;
}

void HomeScene::onActive() {
    deleteForm(m_homeForm);
    m_homeForm = createForm<HomeForm>();
    if (thePlayer().queryInt("lastFCount", 0) > 0) ui().createLoginRewardForm();
    if (!thePlayer().m_announcementList->m_announcements.empty()) ui().showSystemannouncement();
}

void HomeScene::showSailScene(const std::string& areaID) {
    if (s_latest && s_latest->m_homeForm) s_latest->m_homeForm->showSailScene(areaID);
}
