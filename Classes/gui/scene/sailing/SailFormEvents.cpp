// What happens at the end of a step. Every event ends in checkState, in another voyage form or in a lesson.
#include <algorithm>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/SailAnimaForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SailLessons.h"
#include "Classes/gui/scene/sailing/SailShip.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/ShipStockBar.h"
#include "protocol/SailCodes.h"

namespace {

// Lets rockAnima find and stop a shake that is still running.
constexpr int kShakeTag = 234;
constexpr int kShakeRange = 10;
constexpr int kPrizeZ = 1000;
constexpr Size kPrizeSize{120, 120};
constexpr int kGateZ = 2000;

/// Null for an aid that is not announced.
const char* messageOfAid(int aid) {
    switch (aid) {
        case SAILOR_AID_HULL: return "ocean34";
        case SAILOR_AID_FOOD: return "ocean49";
        case SAILOR_AID_SILVER: return "ocean50";
        case SAILOR_AID_COURSE: return "ocean33";
        default: return nullptr;
    }
}

// Raiders have no case of their own and take the default, as would any type not listed.
BATTLE_TYPE battleOf(int eventType) {
    switch (eventType) {
        case SAIL_EVENT_BOSS: return BATTLE_TYPE_SEA_BOSS;
        case SAIL_EVENT_MONSTER: return BATTLE_TYPE_SEA_MONSTER;
        case SAIL_EVENT_TREASURE_FIGHT: return BATTLE_TYPE_SEA_TREASURE;
        default: return BATTLE_TYPE_KELTRA;
    }
}

}  // namespace

// Reads the latest step's reply, so the answer holds only from onNextPointSuccess until the next
// reply replaces it.
int SailForm::eventType() const {
    return json::asInt(tables().sailEvent(), json::asString(m_stepReply, "evtID"), "type");
}

std::string SailForm::eventText() const {
    return json::asString(tables().sailEvent(), json::asString(m_stepReply, "evtID"), "des");
}

// The dock's figures already include the whole step, so the earlier stock is found by working
// backwards. With 80 food left, rats that took 15 and a step that cost 5, the bar holds 80 + 20 =
// 100 before the cost is shown (spent false) and 80 + 15 = 95 after it (spent true). processEvent
// then releases the bars.
void SailForm::showStockBeforeEvent(bool spent) {
    const int value = json::asInt(m_stepReply, "value");
    int food = 0;
    int endurance = 0;
    // Gains are positive and losses negative. An event not listed here leaves both at zero, so
    // only the step's own cost counts.
    switch (eventType()) {
        case SAIL_EVENT_RATS: food = -value; break;
        case SAIL_EVENT_MERMAID:
        case SAIL_EVENT_MEETING: food = value; break;
        case SAIL_EVENT_ROCK: endurance = -value; break;
        case SAIL_EVENT_REINFORCE_VALUE:
        case SAIL_EVENT_MEETING_REPAIR: endurance = value; break;
    }
    if (!spent) {
        food -= json::asInt(m_stepReply, "spendFood");
        endurance -= json::asInt(m_stepReply, "spendEndu");
    }
    const Dock& dock = thePlayer().currentDock();
    m_foodBar->hold(dock.food() - food);
    m_enduBar->hold(dock.endurance() - endurance);
}

void SailForm::showEventTip() const {
    FontStyleMap tags;
    switch (eventType()) {
        case SAIL_EVENT_MEETING:
        case SAIL_EVENT_MEETING_REPAIR:
            // Meetings name the other party and also give a number, so they carry on into the next
            // cases.
            tags["name"].text = json::asString(m_stepReply, "meetName");
            [[fallthrough]];
        case SAIL_EVENT_RATS:
        case SAIL_EVENT_ROCK:
        case SAIL_EVENT_SILVER:
        case SAIL_EVENT_MERMAID:
        case SAIL_EVENT_REINFORCE_VALUE:
            tags["number"].text = std::to_string(json::asInt(m_stepReply, "value"));
            break;
        case SAIL_EVENT_TREASURE: tags["*tag1*"].text = json::asString(foundPiece(), "name"); break;
    }
    if (const std::string text = eventText(); !text.empty()) gui::showTip(text, tags);
}

// With a null next the animation plays without leading anywhere, as the shortage warnings need:
// the step's event already brings its own checkState. The form is returned so that showPrize can
// put a picture on it.
gui::Form* SailForm::playAnimation(const char* name, Step next) {
    const auto onEnd = next ? engine::Callback<>(this, next) : nullptr;
    return createInst<SailAnimaForm>(getRoot(), m_stepDelay, name, onEnd);
}

// Runs after eventFlow's delay, and a second time when a storm's animation ends.
void SailForm::processEvent() {
    if (json::asBool(m_stepReply, "cyclone")) {
        // Cleared before the storm plays, since its animation comes back to processEvent; with the
        // flag still set the storm would repeat without end.
        m_stepReply["cyclone"] = 0;
        return processStromEvent();
    }
    // From here on eventFlow returns early for this step, so its costs and its event are not
    // played twice.
    m_eventDone = true;
    // The bars take what the event brought as its line tells it.
    m_foodBar->release();
    m_enduBar->release();
    showSailorTip();
    showShortageWarning();
    playEvent();
}

// Cases that return show their tip later, from startFight, getTreasure or getBox, or leave the
// scene to a lesson or another ocean's form; those that break share the tip at the end. A new case
// must also lead on to checkState, or the voyage stops there.
void SailForm::playEvent() {
    switch (eventType()) {
        case SAIL_EVENT_TREASURE: return treasureAnima();
        case SAIL_EVENT_BOX: return boxAnima();
        case SAIL_EVENT_BOSS: return startFight("event_boss");
        case SAIL_EVENT_MONSTER: return startFight("event_monster");
        case SAIL_EVENT_KELTRA:
        // isRaidLesson may itself move the tutorial on a step, so it should be asked once per
        // event. In a lesson, onNewbieTask starts the fight at the lesson's own step.
        case SAIL_EVENT_TREASURE_FIGHT: return isRaidLesson() ? onNewbieTask() : startFight("event_zhandou");

        case SAIL_EVENT_RATS: playAnimation("event_mouse", &SailForm::checkState); break;
        case SAIL_EVENT_MERMAID: playAnimation("event_renyu", &SailForm::checkState); break;
        case SAIL_EVENT_REINFORCE:
        case SAIL_EVENT_REINFORCE_VALUE: playAnimation("event_jiagu", &SailForm::checkState); break;
        case SAIL_EVENT_ROCK: rockAnima(); break;
        case SAIL_EVENT_TELEPORT: transmitAnima(); break;
        default: delayToDo(m_stepDelay, &SailForm::checkState);
    }
    showEventTip();
}

void SailForm::showSailorTip() const {
    const Teammate* sailor =
        thePlayer().currentTeam().getTeamateByID(json::asString(m_stepReply, "subOccPID"));
    const char* message = messageOfAid(json::asInt(m_stepReply, "subOccSupply"));
    if (!sailor || !message) return;
    gui::showTipID(message, {{"*tag1*", {sailor->queryStr("name"), ""}},
                             {"*tag2*", {std::to_string(json::asInt(m_stepReply, "subOccValue")), ""}}});
}

void SailForm::showShortageWarning() {
    const Dock& dock = thePlayer().currentDock();
    if (dock.isEmptyState()) return;

    Sail& voyage = *thePlayer().m_sail;
    // The exchange is reached only when the stock is zero, so the flag is not used up early. It
    // lives on the voyage, not the form, so passing a gate to another ocean does not repeat the
    // warning.
    if (dock.food() == 0 && !std::exchange(voyage.m_foodWarned, true)) {
        gui::showTipID("ocean13");
        playAnimation("event_baodong", nullptr);
    }
    if (dock.endurance() == 0 && !std::exchange(voyage.m_enduWarned, true)) {
        gui::showTipID("ocean12");
        playAnimation("event_loushui", nullptr);
    }
}

void SailForm::startFight(const char* animation) {
    playAnimation(animation, &SailForm::fightMonster);
    showEventTip();
}

void SailForm::fightMonster() {
    // onBattleResultClosed ignores a closing board unless this is set, and clears it as it carries
    // on with the voyage.
    m_awaitingBattle = true;
    UIFactory::showSeaBattleScene(battleOf(eventType()));
    fireEvent(GBE_SEA_BATTLE_START, m_stepReply);
}

void SailForm::processStromEvent() {
    playAnimation("event_feng", &SailForm::processEvent);
    gui::showTipID("ocean30");

    // Taken before setToGrid, after which the ship's grid is the new cell.
    SailPoint* left = m_ship->grid()->point();
    m_seaArea->setShipPoint(json::asString(m_stepReply, "point"));
    left->markPassed();
    // Relies on setShipPoint leaving the ship's new point at the front of the path.
    SailPoint* reached = m_seaArea->m_path.front();
    reached->m_image.clear();
    m_ship->setToGrid(getSeaPointWgt(reached));

    // Only the helm stops. The step is still under way, and its event follows when the animation
    // calls processEvent again.
    setSailing(false);
    updatePointsState();
}

void SailForm::rockAnima() {
    gui::Root* screen = getRoot();
    // A stopped shake never reaches the call that resets its grid, so the grid is cleared by hand
    // before the new one starts.
    screen->stopActionByTag(kShakeTag);
    screen->setGrid(nullptr);
    const auto resetGrid = [screen] { screen->setGrid(nullptr); };
    screen->runAction(act::sequence(act::shake(m_stepDelay, kShakeRange), act::call(screen, resetGrid)))
        ->setTag(kShakeTag);
    playAnimation("event_rock", &SailForm::checkState);
}

void SailForm::showPrize(const Json::Value& prize, Step next) {
    // In the middle of the light, and as large as the boards, as the light is.
    addImage(playAnimation("lighting", next), json::asString(prize, "iconPath"), centreOf(this).z(kPrizeZ))
        ->stretchTo(kPrizeSize * windowFitScale());
}

// The reply's tsBean names the treasure by resID, and trID picks the piece from that treasure's
// "extra" entries.
const Json::Value& SailForm::foundPiece() const {
    return json::at(tables().treasure(), json::asString(m_stepReply, "tsBean", "resID"), "extra",
                    json::asString(m_stepReply, "trID"));
}

void SailForm::treasureAnima() {
    showPrize(foundPiece(), &SailForm::getTreasure);
}

void SailForm::getTreasure() {
    if (json::has(m_stepReply, "trReward")) {
        ui().showTreasureCompleteForm(json::asString(m_stepReply, "tsBean", "resID"),
                                      m_stepReply["trReward"]);
    }
    SeaPointGrid* cell = m_ship->grid();
    std::vector<SailPoint*>& known = m_seaArea->m_treasurePoints;
    // The same point may be found again, so it is added only if the list lacks it.
    if (std::ranges::find(known, cell->point()) == known.end()) known.push_back(cell->point());
    cell->resetState();
    delayToDo(1, &SailForm::checkState);
    showEventTip();
}

void SailForm::boxAnima() {
    showPrize(json::at(tables().item(), json::asString(m_stepReply, "reward", "resID")), &SailForm::getBox);
}

void SailForm::getBox() {
    if (json::asBool(m_stepReply, "abandon")) {
        // The voyage waits for the player here: checkState runs from the message box's answer
        // instead of after a delay, and no event tip is shown.
        return gui::showMessageBox(tr("item390"), AlertHandler(this, &SailForm::checkState), MT_YES);
    }
    showEventTip();
    delayToDo(1, &SailForm::checkState);
}

void SailForm::transmitAnima() {
    add<Widget>(m_panel, at(m_ship->grid()->getPosition()).z(kGateZ))
        ->runAction(act::sequence(act::stretch(animations().getAnimate("event_chuansong"), m_stepDelay),
                                  act::removeSelf()));
    // One step delay, the same length the gate's animation is stretched to, so the crossing comes
    // as the animation ends.
    delayToDo(1, &SailForm::transmit);
}

void SailForm::transmit() {
    Sail& voyage = *thePlayer().m_sail;
    const std::string ocean = json::asString(m_stepReply, "gateOcean");
    SeaArea* beyond = voyage.getSeaArea(ocean);
    // If the voyage has no such ocean, the ship stays where it is and the step ends as usual.
    if (!beyond) return checkState();

    beyond->setShipPoint(json::asString(m_stepReply, "gatePoint"));
    // The buffs of later steps, and a return from the harbour, belong to the new ocean.
    voyage.m_oceanID = ocean;
    // The ocean's id is a local copy, so opening the next form does not depend on this form's
    // reply after it is disposed of.
    dispose();
    ui().showSailForm(ocean);
}
