#include "Classes/gui/scene/Home/HomeScene.h"

#include "Classes/entity/AnnouncementList.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Home/HomeForm.h"

HomeScene::HomeScene() {
    s_latest = this;
}

HomeScene::~HomeScene() {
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

SystemSetForm* HomeScene::onShowSystemSetForm() {
    return ui().showSystemSetForm();
}

void HomeScene::onShowWarehouseForm() {
    // The first of the team as it stands, not the first of the screen's own order.
    const std::vector<Teammate*> crew = thePlayer().currentTeam().teammates();
    if (crew.empty()) return gui::showMessageBox(tr("item95"));
    ui().showTeammateInfoForm(crew.front());
}

TeammateInfoForm* HomeScene::onCreateTeammateInfoForm() {
    return ui().showTeammateInfoForm();
}

StrengthForm* HomeScene::onShowStrengthForm() {
    return ui().showStrengthForm();
}

void HomeScene::onShowConsolidateForm() {
    ui().createConsolidateForm();
}
