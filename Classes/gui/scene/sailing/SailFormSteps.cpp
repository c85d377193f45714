// The loop that sails the route, and the buttons that act on the voyage.
#include <utility>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SailLessons.h"
#include "Classes/gui/scene/sailing/SailSettleForm.h"
#include "Classes/gui/scene/sailing/SailShip.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/ShipSupply.h"
#include "protocol/SailCodes.h"

namespace {

constexpr float kHelmTurn = 90;
/// In step delays.
constexpr float kHelmPause = 0.1f;
constexpr int kQuickenVipLevel = 3;
constexpr char kExpIcon[] = "all_EXP.png";
constexpr char kSilverIcon[] = "all_xiaoyinbi.png";
/// After the experience that rises before it.
constexpr float kSilverAfterExp = 1;
constexpr int kFightWon = 1;
/// After the food and the hull that the step cost, which rise one after the other.
constexpr float kExpAfterCosts = 1;

Sail& voyage() {
    return *thePlayer().m_sail;
}

}  // namespace

int SailForm::stepsLeft() const {
    return voyage().getCanSailStep(m_areaId);
}

void SailForm::onForwardBtnClick() {
    if (!m_seaArea->m_moving && !m_ship->isMoving()) {
        // The helm starts turning only when a step is sent.
        m_seaArea->m_moving = true;
        // The end of a step that is still under way carries on by itself.
        if (!m_stepUnderWay) checkState();
    }
    if (tutorial::isAt(sail_lessons::kHelmTurned)) {
        m_forwardBtn->clickTarget = false;
        m_helmLessonStep = tutorial::step();
        onNewbieTask();
    }
}

void SailForm::checkState() {
    m_stepUnderWay = false;
    ui().onTaskListUpdate();
    showBuffAction();
    for (int i = 0; i < std::ssize(m_seaArea->m_path); ++i) {
        if (!m_seaArea->m_path[i]->m_passed) colourRoutePoint(i);
    }
    markTaskRaiders();
    updatePointsState();

    if (voyage().m_isBack) {
        if (!takeTutorialTurn(sail_lessons::kVoyageOver)) endVoyage();
    } else if (stepsLeft() > 0) {
        forward();
        takeTutorialTurn(sail_lessons::kSailingOn);
    } else {
        gui::showTipID("ocean19");
        setSailing(false);
    }
}

void SailForm::onBattleResultClosed() {
    if (!std::exchange(m_awaitingBattle, false)) return;
    tellWhatTheBoardLeftOut();
    // A victory at sea has moved the lesson on.
    if (tutorial::isAt(sail_lessons::kFightsToWin)) return endLostLesson();
    checkState();
}

// A fight that its lesson means to win at sea, lost there by a ship that has been changed or disarmed since,
// whether the crew then drove the boarders off or not, leaves the lesson's chart without its foe, and its
// fixed course and locked buttons with nothing to do. The ship turns home, as the way home's question would
// have it, and the harbour takes the lesson up again from the step that the server keeps, as a login again
// would: on to the reward, or out to sea again on a new chart. Should the way home fail, the voyage goes on
// with its buttons free.
void SailForm::endLostLesson() {
    m_guide.close();
    m_fixedPath.clear();
    for (const char* name : {"speed", "supply", "backbtn", "townbtn"})
        m_uiElements.get(name)->clickTarget = true;
    m_forwardBtn->clickTarget = m_routeBtn->clickTarget = true;
    tutorial::setStep(thePlayer().m_taskList->getClientSetNewbieStep());
    m_stepUnderWay = false;
    setSailing(false);
    onCancelSail();
}

// The boards of won fights with raiders, monsters and a wreck's guards tell the step's experience and silver,
// and that of a fight lost to raiders tells both too; a rival captain's tip tells neither, and the boards of
// other lost fights only that they were lost. What a board left out rises over the ship, so that the voyage's
// count on the way home adds up from what was shown.
void SailForm::tellWhatTheBoardLeftOut() {
    const bool won = json::asInt(m_stepReply, "win") == kFightWon;
    const int type = eventType();
    if (type != SAIL_EVENT_BOSS && (won || type == SAIL_EVENT_KELTRA)) return;
    const int exp = json::asInt(m_stepReply, "earnExp");
    if (exp > 0) m_ship->tipAnima(exp, kExpIcon, 0);
    if (const int silver = json::asInt(m_stepReply, "fightCoin"); silver > 0)
        m_ship->tipAnima(won ? silver : -silver, kSilverIcon, exp > 0 ? kSilverAfterExp : 0);
}

void SailForm::markTaskRaiders() {
    const Json::Value& raiders = json::at(m_stepReply, "taskKeltra");
    if (SailPoint* point = m_seaArea->getPoint(json::asString(raiders, "key"))) {
        point->m_image = json::asString(tables().sailEvent(), json::asString(raiders, "value"), "iconPath");
    }
}

void SailForm::endVoyage() {
    setSailing(false);
    if (SailSettleForm* settlement = ui().showSailSettleForm()) {
        settlement->bindEvtClose(this, &SailForm::onCancelSail);
    }
}

void SailForm::forward() {
    if (m_ship->isMoving() || stepsLeft() <= 0) {
        m_forwardBtn->clickTarget = true;
        m_seaArea->m_moving = false;
        return;
    }
    const bool hasRoute = m_seaArea->m_path.size() > 1;
    if (hasRoute) {
        m_stepUnderWay = true;
        voyage().nextPoint(m_areaId);
    } else if (!m_seaArea->m_moving && m_panel->runningActionCount() == 0) {
        gui::showTipID("ocean29");
    }
    setSailing(hasRoute);
}

void SailForm::setSailing(bool sailing) {
    m_seaArea->m_moving = sailing;
    onForwardAction();
}

void SailForm::onForwardAction() {
    m_forwardBtn->stopAllActions();
    if (!m_seaArea->m_moving) return m_forwardBtn->setRotation(0);
    m_forwardBtn->runAction(act::repeatForever(
        act::sequence(act::rotateBy(m_stepDelay, kHelmTurn), act::delay(kHelmPause * m_stepDelay))));
}

void SailForm::onNextPointSuccess(const Json::Value& reply) {
    m_helmLessonStep = 0;
    m_stepReply = reply;
    m_eventDone = false;
    m_replyPending = m_stepUnderWay = true;
    showStockBeforeEvent(false);

    if (std::vector<SailPoint*>& route = m_seaArea->m_path; route.size() > 1) {
        m_ship->moveToGrid(getSeaPointWgt(route[1]));
        route.erase(route.begin());
    }
    if (!m_ship->isMoving()) eventFlow();
}

void SailForm::onStepFailed(const std::string& command) {
    // A step that the server did not take has not been sailed: the helm stops, to be turned again.
    if (command != Sail::kStepCommand || !m_stepUnderWay) return;
    m_stepUnderWay = false;
    m_forwardBtn->clickTarget = true;
    setSailing(false);
    // The helm lesson's turn went with the step, so the lesson asks for the turn again.
    if (const int lessonStep = std::exchange(m_helmLessonStep, 0)) {
        tutorial::setStep(lessonStep);
        teachHelm();
    }
}

void SailForm::onStepEnd() {
    SailPoint* point = m_ship->grid()->point();
    point->markPassed();
    point->m_image.clear();
    updatePointsState();
    if (m_replyPending) return eventFlow();

    // The ship has arrived before the reply, so the player is shown the wait.
    ui().relockScreen();
}

void SailForm::eventFlow() {
    m_replyPending = false;
    if (m_eventDone) return;
    m_ship->getValueAnima(json::asInt(m_stepReply, "spendFood"), json::asInt(m_stepReply, "spendEndu"));
    showStockBeforeEvent(true);
    // A fight's board tells the experience of its step; any other step tells it here, so that the voyage's
    // total on the way home adds up from what was shown.
    if (const int exp = json::asInt(m_stepReply, "earnExp"); exp > 0 && !json::has(m_stepReply, "win"))
        m_ship->tipAnima(exp, kExpIcon, kExpAfterCosts);
    delayToDo(m_stepDelay, &SailForm::processEvent);
}

void SailForm::delayToDo(float factor, Step next) {
    runAction(act::sequence(act::delay(factor * m_stepDelay), act::call(this, next)));
}

void SailForm::onSpeedBtnClick() {
    if (!json::asBool(thePlayer().vipPower(), "quicken")) {
        return gui::showTipID("ocean51", tag1(kQuickenVipLevel));
    }
    setSpeed(m_stepDelay == sail_speed::kQuick ? sail_speed::kNormal : sail_speed::kQuick);
}

void SailForm::onSupplyClick() {
    offerShipSupply(this, "green_2");
}

void SailForm::onSupplySucc() {
    for (int i = 1; i < std::ssize(m_seaArea->m_path); ++i) colourRoutePoint(i);
    updatePointsState();
}

void SailForm::onExitBtnClick() {
    // A new route stops the ship during a step's event, but the step still ends in its event, which sails on:
    // the way home is offered between steps only, so that no step follows the voyage's end.
    if (m_ship->runningActionCount() > 0 || m_seaArea->m_moving || m_stepUnderWay) return;
    gui::showMessageBoxID("ocean10", AlertHandler::onYes(this, &SailForm::onCancelSail), MT_YESNO);
}

void SailForm::onCancelSail() {
    voyage().back();
}

void SailForm::onSailBack() {
    const Ship* ship = thePlayer().currentDock().m_usingShip;
    const bool crossed = m_ship->grid()->point()->m_id == m_seaArea->m_endPoint;
    gui::showTipID(crossed ? "ocean11" : "ocean58",
                   {{"*tag1*", {ship ? ship->queryStr("name") : "", "green_1"}},
                    {"*tag2*", {std::to_string(voyage().m_earnExp), "green_1"}}});
    desktop().popToRoot();
    voyage().m_oceanID.clear();
}

void SailForm::onTownBtnBtnClick() {
    if (m_seaArea->m_moving) return gui::showTipID("ocean55");
    desktop().popToRoot();
}
