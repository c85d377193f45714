// The openers of the world map, the mission list and the sweep form.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/scene/MissionZone/SweepForm.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"

namespace {

// Passed to append with each of the three widgets of the title row.
constexpr float kTitleRowGap = 20;

// Places what belongs to the mission list alone. The power bar is placed twice: the row sets it
// first, and the last line then shifts it by one from where it stands, so that line has to follow
// the loop.
struct MissionFormLayer : MissionForm::Layer {
    void layout() override {
        place(pageView, at(board, 0.5f, 0).offset(0, 30).anchor(kBottom));
        TitleRow row(*this);
        for (gui::Widget* widget : {powerBar, teamBtn, formationBtn}) row.append(widget, kTitleRowGap);
        place(powerBar, beside(powerBar, 0, -1));
    }
};

}  // namespace

void UIFactory::showWorldScene() {
    WorldScene::push();
}

void UIFactory::showWorldSceneFromHarbour(bool anew) {
    // Without `anew`, a world map already on top stays as it is, with its state.
    if (!anew && dynamic_cast<WorldScene*>(gui::Desktop::currentRoot())) return;
    desktop().popToRoot();
    WorldScene::push();
}

WorldForm* UIFactory::showWorldForm() {
    return openForm<WorldForm>();
}

MissionForm* UIFactory::showMissionForm(int stage, int index) {
    MissionForm* form = openLaidOut<MissionFormLayer, MissionForm>();
    // The opener can yield null; the items are then left unset and the caller gets the null.
    if (form) form->setItems(stage, index);
    return form;
}

MissionForm* UIFactory::showMissionForm(const std::string& missionID, bool clamp) {
    MissionZone& zone = missionZone();
    zone.m_targetMissionID = missionID;
    zone.m_fromTask = clamp;
    // The smaller id in text order wins, so a target beyond the current mission shows the current
    // one, while m_targetMissionID keeps the id asked for.
    const std::string shown = clamp ? std::min(missionID, zone.getCurrentMissionID()) : missionID;
    return showMissionForm(zone.getMissionStage(shown), zone.getMissionIndex(shown));
}

SweepForm* UIFactory::showSweepForm(const std::string& missionID) {
    return openForm<SweepForm>(missionID);
}
