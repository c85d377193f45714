// The mission list: from a tap on a row to the battle or the sweep, and back from a victory.
#include "Classes/SimpleSound.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/scene/MissionZone/battle/BattleScene.h"

namespace {

constexpr int kStepsOfVictory[] = {54, 110, 151};

}  // namespace

void MissionForm::onMissionItemClick(MissionItem* row) {
    // Set before the checks, because startBattle takes its mission from here, also when it runs
    // later from the message box. The first check that fails gives its tip and ends the tap.
    m_clickedRow = row;
    const std::string id = row->missionID();
    if (!missionZone().isLevelSatisfy(id)) {
        gui::showTipID("checkpoint15", tag1(json::asInt(row->getMission(), "needLevel")));
    } else if (missionZone().isEliteDone(id)) {
        gui::showTipID("checkpoint14");
    } else if (!hasPowerForMission()) {
        gui::showTipID("checkpoint01");
    } else if (thePlayer().m_battleArray->getAdvCount() <= 0) {
        gui::showTip("no formation !");
    } else if (isBagNearlyFull()) {
        gui::showMessageBoxID("checkpoint02", AlertHandler::onYes(this, &MissionForm::startBattle), MT_YESNO);
    } else {
        startBattle();
    }
}

void MissionForm::startBattle() {
    auto record = std::make_unique<BattleInfo>();
    // Watched before the move below, which leaves record empty; the scene owns the battle from
    // then on.
    m_battle = record.get();
    record->getBattleInfo(m_clickedRow->missionID());
    desktop().pushRoot(engine::create<BattleScene>(std::move(record), BATTLE_TYPE_MISSION));
}

void MissionForm::onBattleWin() {
    // No battle of this form's is being watched, so the win is not its own.
    if (!m_battle) return;
    SimpleSound::instance()->playBackgroundMusic(music::kWorldMap);
    MissionZone& zone = missionZone();
    // Read before the zone takes in the win, which may move m_currentStage on; the bubble is
    // renewed only if the stage is still the current one.
    const int stage = zone.getMissionStage(m_battle->missionID);
    zone.onBattleWin(m_battle);

    // The end of a stage has closed the form.
    if (!getParent()) return;
    if (stage == zone.m_currentStage && !zone.m_allComplete) onTaskUpdate();
    if (tutorial::isAt(kStepsOfVictory)) onNewbieTask();
    // Asked again, since onNewbieTask may have sent the player home.
    if (getParent()) guideToLessonMission(true);
}

void MissionForm::onMissionItemSweepClick(MissionItem* row) {
    // Elite missions have no sweep; their button lists the drops.
    if (MissionZone::isEliteMission(row->missionID())) {
        showDrops(row->getMission());
    } else {
        ui().showSweepForm(row->missionID());
    }
}
