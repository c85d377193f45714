/*
 * Shows the missions of one stage as cards on a paged view and keeps them in step with the
 * player's progress. After init, setItems fills the view, turns to a page and marks the target
 * mission; from then on events change single cards in place. Progress, target and guiding task are
 * read from missionZone(), while the form itself remembers the shown stage, the tapped card and
 * the card with the bubble. When a stage or the whole game of missions is complete, the form puts
 * up a notice and disposes of itself.
 */
#include "Classes/gui/scene/MissionZone/MissionForm.h"

#include "Classes/SimpleSound.h"
#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/widget/PowerBar.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

// Room for a full page: five cards of 160 with four gaps of 20 take 880 of the width, and two of
// 220 with one gap of 40 take 480 of the height.
constexpr Size kListSize{900, 540};
constexpr int kColumnGap = 20;
constexpr int kRowGap = 40;
constexpr int kHeadlineSize = 30;

// Steps at which entry hands over to the tutorial. They share none with the steps of return, so
// entry and onActive do not both answer the same one.
constexpr int kStepsOfEntry[] = {53, 109, 150, 151};
constexpr int kStepsOfReturn[] = {55, 111, 152};

gui::Widget* makeNamedIcon(gui::Root* root, const std::string& picture, const std::string& name) {
    auto* icon = createInst<gui::Image>(root, utils::getPicture(picture));
    auto* plate = addImage(icon, "all_jianzhudi.png", at(icon, 0.5f, 0));
    addText(plate, name, {"white_1", 24}, centreOf(plate).offset(0, 2));
    return icon;
}

}  // namespace

bool MissionForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("quest_guanqia.png");
    // The controls made unplaced here and in buildList get their places through layout.
    m_formationBtn =
        addButton(m_board, "all_zhenxing.png", unplaced().z(1), this, [] { ui().showFormationForm(); });
    m_teamBtn = addButton(m_board, "all_duiwuguanli.png", unplaced().z(1), this, [] { ui().showTeamForm(); });
    m_powerBar = add<gui::PowerBar>(m_board, unplaced().z(1));
    buildList();
    listenToProgress();
    return true;
}

void MissionForm::buildList() {
    m_pageView = add<gui::PageView>(m_board, unplaced().z(1), "all_huadong1_1.png", kColumns, kRows,
                                    kListSize.width, kListSize.height, kColumnGap, kRowGap);
    m_pageView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_pageView->m_itemOffset = {-10, 0};
    m_pageView->m_flagOffset = {0, -35};

    auto* frame = addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, {926, 548},
                           at(m_board, 0.5f, 0).offset(0, 35).anchor(kBottom));
    addPanel(frame, "all_di6_", kAllPieces, {920, 544}, centreOf(frame));
}

void MissionForm::listenToProgress() {
    listen(GBE_MISSION_ALL_COMPLETE, &MissionForm::onAllComplete);
    listen(GBE_MISSION_STAGE_COMPLETE, &MissionForm::onStageComplete);
    listen(GBE_NEW_MISSION_OPEN, &MissionForm::onNewMission);
    listen(GBE_NEW_ELITE_MISSION_OPEN, &MissionForm::onNewEliteMission);
    listen(GBE_MISSION_STAR_CHANGED, &MissionForm::onStarChanged);
    listen(GBE_BATTLE_WIN_CONFIRMED, &MissionForm::onBattleWin);
    listen(GBE_TASKS_UPDATED, &MissionForm::onTaskUpdate);
    listen(GBE_ELITE_MISSIONS_REFRESHED, &MissionForm::onRefreshElite);
}

void MissionForm::layout(Layer& layer) const {
    // The order has to follow the fields of Parts: the frame's parts, then formation, team, power
    // bar and pages. The two buttons have the same type, so swapping them would still compile.
    layer.fit({frameParts(), m_formationBtn, m_teamBtn, m_powerBar, m_pageView});
}

void MissionForm::setItems(int stage, int index) {
    const MissionZone& zone = missionZone();
    // The last stage of the table is the elite one, which is not measured against m_currentStage.
    // On the current stage the index stops at the current mission: asked for 13 with
    // m_currentIndex at 6, the list opens on page 0 and not on page 1. An earlier stage keeps the
    // index as given.
    if (stage == json::size(tables().mission()) - 1) {
        buildEliteRow();
    } else if (stage > zone.m_currentStage) {
        stage = zone.m_currentStage;
    } else if (stage == zone.m_currentStage) {
        index = std::min(index, zone.m_currentIndex);
    }
    // Stored after the stage has been cut back, because markTarget compares the target's stage
    // with the one really shown.
    m_stage = stage;

    std::vector<MissionItem*> rows;
    for (const Json::Value& mission : json::at(tables().mission(), stage, "missions")) {
        rows.push_back(makeRow(mission));
    }
    if (!rows.empty()) {
        // The tapped card belongs to the list about to be replaced, so the pointer is dropped
        // first; onStarChanged would otherwise write to an old card. With no new rows the old list
        // stays, and so does the pointer.
        m_clickedRow = nullptr;
        m_pageView->setItems(rows);
        m_pageView->showPageFlag(true);
    }
    showPageOf(index);
    markTarget();
}

MissionItem* MissionForm::makeRow(const Json::Value& mission) {
    auto* row = createInst<MissionItem>(getRoot(), mission);
    const std::string id = row->missionID();
    const bool isOpen = missionZone().isMissionOpened(id);
    row->setStarNum(missionZone().getMissionStar(id));
    // A card starts out locked from its own init, so an open mission has to be unlocked here.
    row->setIsLocked(!isOpen);
    row->setDone(isOpen && missionZone().isEliteDone(id));
    row->bindEvtClick(this, [this, row] { onMissionItemClick(row); });
    row->bindEvtSweep(this, [this, row] { onMissionItemSweepClick(row); });
    return row;
}

MissionItem* MissionForm::rowAt(int index) const {
    return m_pageView->itemAt<MissionItem>(index);
}

void MissionForm::showPageOf(int index) {
    // Whole division by ten cards a page: 0 to 9 give page 0, and 10 gives page 1.
    m_pageView->gotoPage(index / (kColumns * kRows));
}

void MissionForm::showTipImg(int row, const std::string& text) {
    if (!rowAt(row)) return;
    // Kept so that onTaskUpdate can find the bubble again and take it away.
    m_tipRow = row;
    rowAt(row)->showTip(text, m_pageView->worldBox());
}

void MissionForm::markTarget() {
    const MissionZone& zone = missionZone();
    // For a task, the smaller of the two ids is chosen below by comparing them as text, so the ids
    // have to sort as text in the order of play.
    if (zone.m_targetMissionID.empty()) return;
    // The way to a task's mission leads through those that are still to be won.
    const std::string id = zone.m_fromTask ? std::min(zone.m_targetMissionID, zone.getCurrentMissionID())
                                           : zone.m_targetMissionID;
    // The index counts within the mission's own stage: on another stage's list it names another card, which
    // may well be locked, as the first stage's boss would on the second's.
    if (zone.getMissionStage(id) != m_stage) return;
    showTipImg(zone.getMissionIndex(id), tr(zone.m_fromTask ? "battle07" : "battle08"));
}

void MissionForm::entry() {
    WoodForm::entry();
    if (tutorial::isAt(kStepsOfEntry)) onNewbieTask();
    guideToLessonMission();
}

void MissionForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kWorldMap);
    m_teamBtn->setEnable(!isFeatureClosed("team"));
    m_formationBtn->setEnable(!isFeatureClosed("formation"));
    if (tutorial::isAt(kStepsOfReturn)) onNewbieTask();
    guideToLessonMission();
}

void MissionForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    // Without this, the next list to open would still mark the old target.
    missionZone().m_targetMissionID.clear();
    missionZone().m_guideTaskID.clear();
    WoodForm::onExitBtnClicked(sender, arg);
}

void MissionForm::onStarChanged() {
    if (!m_clickedRow) return;
    const std::string id = m_clickedRow->missionID();
    m_clickedRow->setStarNum(missionZone().getMissionStar(id));
    m_clickedRow->setDone(missionZone().isEliteDone(id));
}

void MissionForm::onNewMission() {
    const MissionZone& zone = missionZone();
    // The zone has already moved on when this event arrives. With m_currentIndex at 3, card 3 is
    // unlocked and card 2 gets its stars; at 0 there is no card before it, and rowAt(-1) gives
    // null.
    showPageOf(zone.m_currentIndex);
    if (MissionItem* opened = rowAt(zone.m_currentIndex)) opened->setIsLocked(false);
    if (MissionItem* passed = rowAt(zone.m_currentIndex - 1)) {
        passed->setStarNum(zone.getMissionStar(zone.getLastPassedMissionID()));
    }
}

void MissionForm::onStageComplete() {
    const int stage = missionZone().m_currentStage;
    NewFunctionForm* notice =
        ui().showNewFunctionForm(gui::getMessageStringID("checkpoint19", stepToStage(stage)));
    notice->setIcon(
        makeNamedIcon(getRoot(), "quest_kaiqi" + std::to_string(stage) + ".png", stageName(stage)));
    notice->setTitle(createInst<FontText>(getRoot(), tr("battle11"), "yellow_2", kHeadlineSize));
    // Comes last, as the icon and title are still made with this form's root. onBattleWin notices
    // the closing by the missing parent.
    dispose();
}

void MissionForm::onAllComplete() {
    NewFunctionForm* notice = ui().showNewFunctionForm("");
    notice->setIcon(makeNamedIcon(getRoot(), "main_guanqia.png", tr("item369")));
    notice->setInfo(tr("battle03"), kHeadlineSize);
    notice->setVisibelTitle(false);
    dispose();
}

void MissionForm::onTaskUpdate() {
    // The old bubble has to go first: showTip does nothing on a card that still has one. Before
    // any bubble was shown, m_tipRow is -1 and no card is found.
    if (MissionItem* marked = rowAt(m_tipRow)) marked->removeTip();
    const MissionZone& zone = missionZone();
    // A task's target is marked again only until that task is complete; a target from elsewhere is
    // marked each time.
    if (!zone.m_fromTask || !thePlayer().m_taskList->getIsTaskCompelte(zone.m_guideTaskID)) markTarget();
}
