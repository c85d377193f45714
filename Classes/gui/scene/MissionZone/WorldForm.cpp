#include "Classes/gui/scene/MissionZone/WorldForm.h"

#include "Classes/SimpleSound.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShipAtSea.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/gui/widget/Finger.h"
#include "Classes/gui/widget/SaySequence.h"
#include "Classes/gui/widget/TaskCount.h"

namespace {

constexpr float kMapDesignHeight = 640;
constexpr Vec2 kCheckPointPlaces[] = {{216, 350}, {270, 160}, {480, 352}, {660, 220}, {710, 430}};
constexpr int kEliteStage = std::ssize(kCheckPointPlaces);
constexpr int kTaskBtnTag = 110;
// Under the way home and in line with it, so that the count's badge at the tasks' corner keeps clear of the
// window's edge.
constexpr Placement kTaskButton = onScreen(-60, -170, ALIGN_TOP_RIGHT).z(5);
constexpr Placement kEliteButton = onScreen(-60, -270, ALIGN_TOP_RIGHT).z(5);
constexpr int kCheckPointZ = 5;
constexpr int kCloudsZ = kCheckPointZ - 1;
// The ship that sails lies off Gull Cay, under the clouds.
constexpr Placement kShip = at(69, 222).z(kCloudsZ - 1);
constexpr float kShipScale = 1.15f;

// The client setting that makes the elite button shine from the day it opens until it is first used.
constexpr char kEliteNews[] = "level_15";
constexpr char kEliteIsNew[] = "1";
constexpr char kEliteIsKnown[] = "2";

constexpr int kStepsOfArrival[] = {51, 107, 148};
constexpr int kStepWithoutOverlay = 148;
constexpr int kStepsOfCheckPoint[] = {52, 108, 149};
constexpr char kInlandTask[] = "quest_yd_13";
constexpr int kStepInlandStory = 272;
constexpr int kFingerTag = 272;
constexpr int kFingerZ = 999;

struct WorldFormLayer : WorldForm::Layer {
    void layout() override {
        place(map, onScreen(0, 0, ALIGN_CENTER));
        place(exitBtn, onScreen(-60, -50, ALIGN_TOP_RIGHT));
        place(titleFrame, onScreen(100, -60, ALIGN_TOP_LEFT));
    }
};

const Json::Value& world() {
    return json::at(tables().missionWorld(), 0);
}

gui::Widget* addHalo(gui::Widget* button) {
    return addImage(button, "other_rw01.png", centreOf(button).z(-1));
}

void shine(gui::Widget* halo, bool on) {
    halo->stopAllActions();
    halo->setVisible(on);
    if (on) halo->runAction(act::repeatForever(animations().getAnimate("lighting2")));
}

}  // namespace

bool WorldForm::init() {
    if (!Form::init()) return false;
    m_parts.map = addImage(this, "datas/picture/ui/back_image/map/map_guanqia.jpg", unplaced().z(1));
    addImage(m_parts.map, ship_at_sea::levelPicture(ship_at_sea::sailing()), kShip)->setScale(kShipScale);
    buildTitle();
    buildButtons();
    listen(GBE_MISSION_STAGE_COMPLETE, &WorldForm::markCurrentStage);
    listen(GBE_NEW_MISSION_OPEN, &WorldForm::markCurrentStage);
    initCheckPoints();
    layOut<WorldFormLayer>(this);
    // On the map, under its checkpoints: a cloud that drifts over an island leaves its bar and name readable.
    add<gui::SaySequence>(m_parts.map, unplaced().z(kCloudsZ), gui::SAYLAYOUT_WORLD, 0.0f, 100.0f)
        ->runSayLayout();
    return true;
}

void WorldForm::buildTitle() {
    Widget* frame = m_parts.titleFrame = addImage(this, "quest_shijiedikuang.png", unplaced().z(4));
    addText(frame, json::asString(world(), "title"), "brown_1", centreOf(frame).offset(0, 17));
    addText(frame, json::asString(world(), "name"), "brown_1", centreOf(frame).offset(0, -15));
}

void WorldForm::buildButtons() {
    m_parts.exitBtn =
        addButton(this, "quest_huicheng.png", unplaced().z(4), this, &WorldForm::onExitBtnClicked);

    m_taskBtn = addButton(this, "main_renwu.png", kTaskButton, this, [] { ui().showTaskListForm(); });
    m_taskBtn->setTag(kTaskBtnTag);
    add<gui::TaskCount>(m_taskBtn, at(m_taskBtn, 1, 1).anchor(kTopRight).z(5), "main_renwushuliang.png")
        ->clickTarget = false;
    m_taskHalo = addHalo(m_taskBtn);

    m_eliteBtn = addButton(this, "quest_jingying.png", kEliteButton, this, &WorldForm::onEliteClick);
    m_eliteHalo = addHalo(m_eliteBtn);
}

void WorldForm::initCheckPoints() {
    for (int stage = 0; stage < kEliteStage; ++stage) {
        auto* point = add<CheckPoint>(m_parts.map, at(kCheckPointPlaces[stage]).z(kCheckPointZ), true);
        point->setIsLocked(true);
        point->setIndex(stage + 1);
        point->scale(m_parts.map->getHeight() / kMapDesignHeight);
        point->bindEvtClick(this, [this, stage] { onCheckPointClick(stage); });
        point->setName(json::asString(world(), "checkpoints", stage));
        m_checkPoints.push_back(point);
    }
}

Rect WorldForm::tipsStandIn() const {
    float left = engine::winSize().width;
    for (const Widget* button : {m_parts.exitBtn, m_taskBtn, m_eliteBtn})
        left = std::min(left, button->boundingBoxToScene().minX());
    return {0, 0, left, engine::winSize().height};
}

std::vector<Rect> WorldForm::namesShown() const {
    std::vector<Rect> plates;
    for (const CheckPoint* point : m_checkPoints) {
        if (const Rect plate = point->namePlateBox(); plate.size.width > 0) plates.push_back(plate);
    }
    return plates;
}

void WorldForm::updateCheckPoints(int markedStage) {
    m_markedStage = markedStage;
    // One pointer at a time: the marker would be a second beside the lesson's hand.
    const bool handShows = getChildByTag(kFingerTag) != nullptr;
    const int current = missionZone().m_currentStage;
    for (int stage = 0; stage <= current; ++stage) {
        CheckPoint* point = m_checkPoints.at(stage);
        point->setIsLocked(false);
        point->setProgress(stage < current ? MissionZone::kFullStageProgress
                                           : missionZone().getCurrentStageProgress());
        point->setActive(stage == markedStage && !handShows);
    }
}

void WorldForm::markCurrentStage() {
    updateCheckPoints(missionZone().m_currentStage);
}

void WorldForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kWorldMap);
    m_eliteBtn->disabled = isFeatureClosed("elite");
    shine(m_taskHalo, thePlayer().m_taskList->getTaskCompelteCount() > 0);
    shine(m_eliteHalo, thePlayer().getClientSet(kEliteNews) == kEliteIsNew);
    if (tutorial::isAt(kStepsOfArrival)) onNewbieTask();
    // The harbour points the way inland at this step, and the map tells the story as it opens.
    if (tutorial::isAt(kStepInlandStory)) tellInlandStory();
    pointAtLessonStage();
}

void WorldForm::onCheckPointClick(int stage) {
    const MissionZone& zone = missionZone();
    if (stage > zone.m_currentStage) return gui::showTipID("checkpoint22", stepToStage(stage));

    if (tutorial::isAt(kStepsOfCheckPoint)) {
        m_guide.close();
        tutorial::advance();
    }
    ui().showMissionForm(stage, stage == zone.m_currentStage ? zone.m_currentIndex : 0);
    updateCheckPoints(stage);
}

void WorldForm::onEliteClick() {
    if (m_eliteBtn->disabled) return showFeatureLevelTip("elite");

    if (thePlayer().getClientSet(kEliteNews) != kEliteIsKnown) {
        ui().m_lockType = LOCKSCREEN_NONE;
        thePlayer().setClientSet(kEliteNews, kEliteIsKnown);
        thePlayer().sendClientSet(kEliteNews, kEliteIsKnown);
    }
    ui().showMissionForm(kEliteStage, 0);
}

void WorldForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    desktop().popRoot();
}

void WorldForm::onNewbieTask() {
    if (!tutorial::isAt(kStepWithoutOverlay)) m_guide.lift(m_checkPoints.front());
    tutorial::advance();

    const TaskList& tasks = *thePlayer().m_taskList;
    if (!tasks.getTask(kInlandTask)) return;
    tutorial::setStep(std::max({tutorial::step(), kStepInlandStory, tasks.getClientSetNewbieStep()}));
    tellInlandStory();
}

// A mission lesson without an overlay still shows the way: a hand bounces at the area of its mission until
// the mission is won, and the mission list then sends the player home. The hand stands in the marker's place,
// above the area's progress bar, clear of its number at the left and of its name below.
void WorldForm::pointAtLessonStage() {
    removeChildByTag(kFingerTag);
    const char* task = lessonMissionTask();
    const int stage = task && !thePlayer().m_taskList->getIsTaskCompelte(task)
                          ? missionZone().getMissionStage(json::asString(tables().task(), task, "targetId"))
                          : -1;
    // While the story tells of the way inland over the map, the hand waits for its end, when the map is
    // active again.
    if (stage >= 0 && stage < std::ssize(m_checkPoints) && tutorial::isUncovered(*this)) {
        auto* finger = add<gui::Finger>(this, unplaced().z(kFingerZ), gui::FINGER_TOP);
        finger->setTag(kFingerTag);
        finger->setFingerPosition(this, m_checkPoints.at(stage)->mark());
    }
    updateCheckPoints(m_markedStage);
}

void WorldForm::tellInlandStory() {
    if (!thePlayer().m_taskList->getTask(kInlandTask) || tutorial::step() != kStepInlandStory) return;
    tutorial::saveStep(kStepInlandStory + 1);
    DialogForm::play(getRoot(), kInlandTask);
}
