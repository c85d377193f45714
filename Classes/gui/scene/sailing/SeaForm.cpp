/*
 * Shows the sea chart and leads from a tap on an area to the start of its voyage. A tap stores the
 * area in m_areaId and passes through the questions about free cells and the compass to
 * startVoyage(), which only puts the request to m_sail. The voyage's form opens later, when an
 * event reports success; a failure event makes the chart usable again. The steps after the tap all
 * read m_areaId, so it must not change between them.
 */
#include "Classes/gui/scene/sailing/SeaForm.h"

#include "Classes/SimpleSound.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShipAtSea.h"
#include "Classes/gui/widget/CheckPoint.h"

namespace {

constexpr char kAnimations[] = "datas/picture/cartoon/ocean/ocean.xml";
constexpr char kMapPicture[] = "datas/picture/ui/back_image/map/map_haiyu.jpg";
constexpr char kFirstArea[] = "haiyu01";
constexpr char kSecondArea[] = "haiyu02";
constexpr char kCompass[] = "LP";
constexpr int kFreeCellsWanted = 2;

// On the chart, in its corners: in a window of another shape the chart keeps its shape, and the title and the
// way home keep to it rather than to the window's corners beside it.
constexpr Placement kTitle = at(100, 580).z(1);
constexpr Placement kExitButton = at(900, 590).z(1);
constexpr int kCheckPointZ = 5;
// The ship that sails lies at anchor off Gull Bay, under the checkpoints.
constexpr Placement kShip = at(292, 59).z(kCheckPointZ - 1);
constexpr float kShipScale = 0.875f;

// Each of these comes just before a step in kStepsSailAtOnce, at which a tap on an open area sails
// without questions.
constexpr int kStepsShowFirstArea[] = {7, 228, 238, 253};
constexpr int kStepsSailAtOnce[] = {8, 229, 239, 254, 326};
// A tap at 326 skips the compass question, so there the list serves onStartFailed(); at 334 the
// question can still come up.
constexpr int kStepsKeepCompass[] = {326, 334};
constexpr int kStepShowSecondArea = 324;
constexpr int kStepEnterSecondArea = 326;

// Returns the loop so that others can hang from it; their positions then count from that parent.
// The animations must have been loaded before.
gui::Widget* addLoop(gui::Widget* parent, const char* animation, Vec2 position) {
    auto* loop = add<gui::Widget>(parent, at(position));
    loop->runAction(act::repeatForever(animations().getSequence(animation)));
    return loop;
}

std::string nameOfArea(const std::string& areaId) {
    return json::asString(tables().oceanPos(), areaId, "name");
}

// Accepts exactly two numbers, such as [210, 270]. An area with anything else gets no checkpoint.
bool isPoint(const Json::Value& value) {
    return value.isArray() && value.size() == 2 && value[0].isNumeric() && value[1].isNumeric();
}

}  // namespace

SeaForm::~SeaForm() {
    animations().freeAnimations(kAnimations);
}

bool SeaForm::init() {
    if (!Form::init()) return false;
    // Has to precede showAnimate(), which takes its sequences from this file; the destructor frees
    // them again.
    animations().loadAnimations(kAnimations);
    // The chart fits the window with all its seas, as a board does.
    m_seaMap = addImage(this, kMapPicture, onScreenY(0, 0, ALIGN_CENTER));
    addImage(m_seaMap, ship_at_sea::levelPicture(ship_at_sea::sailing()), kShip)->setScale(kShipScale);
    buildTitle();
    addButton(m_seaMap, "quest_huicheng.png", kExitButton, this, &SeaForm::onExitBtnClicked);
    listen(GBE_COMPASS_USED, &SeaForm::useCompassSucc);
    listen(GBE_NAVIGATION_STARTED, &SeaForm::showSailForm);
    listen(GBE_COMMAND_FAILED, &SeaForm::onStartFailed);
    onSeaView();
    showAnimate();
    // Comes after onSeaView(), since it marks one of the checkpoints made there.
    resetSea(m_areaId);
    return true;
}

std::vector<Rect> SeaForm::namesShown() const {
    std::vector<Rect> plates;
    for (const auto& [id, checkPoint] : m_checkPoints) {
        // A plate without width is left out, so the result can be shorter than the list of
        // checkpoints.
        if (const Rect plate = checkPoint->namePlateBox(); plate.size.width > 0) plates.push_back(plate);
    }
    return plates;
}

void SeaForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kSeaWorld);
    onNewbieTask();
}

void SeaForm::buildTitle() {
    auto* frame = addImage(m_seaMap, "quest_shijiedikuang.png", kTitle);
    addText(frame, tr("sea5"), "brown_1", centreOf(frame).offset(0, 17));
    addText(frame, tr("sea6"), "brown_1", centreOf(frame).offset(0, -15));
}

void SeaForm::onSeaView() {
    for (const std::string& id : records::memberNames(tables().oceanPos())) {
        const Json::Value& position = json::at(tables().oceanPos(), id, "areaPos");
        if (!isPoint(position)) continue;

        const Placement placement = at(position[0].asFloat(), position[1].asFloat()).z(kCheckPointZ);
        auto* checkPoint = add<CheckPoint>(m_seaMap, placement, /*withProgress=*/false);
        // onSeaAreaClick() reads the area's id back from this key.
        checkPoint->m_key = id;
        checkPoint->setName(nameOfArea(id));
        // The form reads m_opened only here, while it is being built.
        checkPoint->setIsLocked(!thePlayer().m_sail->getSeaArea(id)->m_opened);
        checkPoint->onClick(this, [this, checkPoint] { onSeaAreaClick(checkPoint); });
        m_checkPoints[id] = checkPoint;
    }
}

void SeaForm::showAnimate() {
    addLoop(m_seaMap, "xuanwo", {210, 270});
    addLoop(m_seaMap, "bingguang", {203, 466});
    addLoop(m_seaMap, "xuanwo", {512, 494});
    Widget* whirlpool = addLoop(m_seaMap, "xuanwo", {756, 247});
    addLoop(whirlpool, "gz", {220, 0});
    Widget* lava = addLoop(m_seaMap, "yanjiang", {465, 320});
    addLoop(lava, "yw", {-80, 40});
    addLoop(lava, "yw", {95, 100});
}

// Marks one area at most and takes the marker off the others. An empty id stands for the player's
// best ocean; if the chosen area is locked or has no checkpoint, none is marked.
void SeaForm::resetSea(const std::string& areaId) {
    const std::string marked = areaId.empty() ? thePlayer().m_sail->getBestOcean() : areaId;
    for (const auto& [id, checkPoint] : m_checkPoints) {
        // The marker takes the lock away, and the server refuses an area that has not been reached.
        checkPoint->setActive(id == marked && !checkPoint->getIsLocked());
    }
}

void SeaForm::onSeaAreaClick(CheckPoint* checkPoint) {
    // Set before the lock is checked, because explainLock() names the area from m_areaId. A tap on
    // a locked area therefore changes the selection too, though not the marker.
    m_areaId = checkPoint->m_key;
    if (checkPoint->getIsLocked()) return explainLock();

    resetSea(m_areaId);
    if (tutorial::isAt(kStepsSailAtOnce)) {
        // Keeps a second tap from sending another start while the first is under way;
        // onStartFailed() allows touches again.
        m_bTouchEnabled = false;
        startVoyage(/*withCompass=*/false);
    } else if (thePlayer().m_warehouse->getFreeCellCount() < kFreeCellsWanted) {
        // Only a yes goes on to onSailConfirm().
        gui::showMessageBoxID("ocean28", AlertHandler::onYes(this, &SeaForm::onSailConfirm), MT_YESNO);
    } else {
        onSailConfirm();
    }
}

// Names the area before the locked one by keeping the last id that sorts below it, which relies on
// memberNames() giving the ids in ascending order. For haiyu03 the loop passes haiyu01 and ends
// with haiyu02. Where no id is smaller, the area itself is named. The ids are compared as text, so
// their numbers need equal width: "haiyu10" sorts before "haiyu9".
void SeaForm::explainLock() const {
    std::string before = m_areaId;
    for (const std::string& id : records::memberNames(tables().oceanPos())) {
        if (id < m_areaId) before = id;
    }
    gui::showTipID("checkpoint22", {{"*tag1*", {nameOfArea(before), "green_1"}},
                                    {"*tag2*", {nameOfArea(m_areaId), "green_1"}}});
}

// The compass is offered only if the area is not the first, has no treasure points yet and the
// kitbag holds a compass; in all other cases the voyage starts without a question.
void SeaForm::onSailConfirm() {
    const bool compassHelps =
        m_areaId != kFirstArea && thePlayer().m_sail->getSeaArea(m_areaId)->m_treasurePoints.empty();
    if (compassHelps && thePlayer().m_kitbag->getGoodsItemCount(kCompass) > 0) {
        gui::showMessageBoxID("ocean35", {this, &SeaForm::onUseCompassConfirm}, MT_YESNO);
    } else {
        startVoyage(/*withCompass=*/false);
    }
}

void SeaForm::onUseCompassConfirm(MBCLICK_TYPE button) {
    // At these steps a yes closes the guide and still sails without the compass, so the lesson
    // does not request its use.
    if (button == MBCLICK_YES && tutorial::isAt(kStepsKeepCompass)) {
        m_bTouchEnabled = false;
        m_guide.close();
        return startVoyage(/*withCompass=*/false);
    }
    // A no starts the voyage as well, only without the compass; this question offers no way to
    // stay on the chart.
    startVoyage(button == MBCLICK_YES);
}

void SeaForm::startVoyage(bool withCompass) {
    thePlayer().m_sail->startNavigation(m_areaId, withCompass ? 1 : 0);
}

// Failures of other commands arrive here too, hence the check of the name. The area to lift is
// still in m_areaId from the tap.
void SeaForm::onStartFailed(const std::string& command) {
    // The chart is as it was before the tap, with the lesson's area lifted again, for another try.
    if (command != Sail::kStartCommand) return;
    m_bTouchEnabled = true;
    if (tutorial::isAt(kStepsKeepCompass)) liftArea(m_areaId);
}

void SeaForm::showSailForm() {
    ui().showSailForm(m_areaId);
}

// Opens the voyage's form itself, so this path does not wait for GBE_NAVIGATION_STARTED.
void SeaForm::useCompassSucc() {
    gui::showTipID("ocean36");
    showSailForm();
}

void SeaForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    desktop().popToRoot();
}

// Runs at each activation. Both branches move the step on before lifting the area, so the tap that
// follows is judged by the new step: after 324 it is 326, at which the second area sails at once.
void SeaForm::onNewbieTask() {
    if (tutorial::isAt(kStepsShowFirstArea)) {
        tutorial::advance();
        liftArea(kFirstArea);
    } else if (tutorial::isAt(kStepShowSecondArea)) {
        tutorial::setStep(kStepEnterSecondArea);
        resetSea(kSecondArea);
        liftArea(kSecondArea);
    }
}

void SeaForm::liftArea(const std::string& areaId) {
    // Looked up first because operator[] would insert a null checkpoint for an unknown id, and the
    // loops over m_checkPoints use each pointer unchecked.
    if (m_checkPoints.contains(areaId)) m_guide.lift(m_checkPoints[areaId], /*zOrder=*/1);
}
