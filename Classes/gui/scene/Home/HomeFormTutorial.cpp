// The home screen's share of the tutorial. Each guide task owns a range of steps; an activation shows what
// belongs to the step under way and moves it on. The steps in between belong to other screens.
#include <string_view>

#include "Classes/MessageString.h"
#include "Classes/entity/Dock/Cabin.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Strength.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/HomeParts.h"
#include "Classes/gui/widget/Finger.h"
#include "Classes/gui/widget/ImageEx.h"

using tutorial::saveStep, tutorial::setStep;

namespace {

constexpr auto kFlyToPoint = NewbieAnimateForm1::FLY_TO_POINT;
constexpr int kFormationPulseTag = 111;
// The steps after the ways out of the forge, the ship bag and the sailors' lesson.
constexpr int kStepForgeLeft = 81;
// Where the bag's lesson has put the kit's gear on.
constexpr int kStepDressed = 105;
// Where the harbour's hand points at the pub for its senior lesson, and where that lesson leaves the harbour,
// its hero recruited.
constexpr int kStepPubDoor = 125;
constexpr int kStepHeroRecruited = 130;
// The cannon's lesson from the light on the merchant, through the merchant's own steps from its first window
// on, to the dock after the purchase.
constexpr int kStepLightMerchant = 176;
constexpr int kStepMerchantsWindow = 179;
constexpr int kStepAfterMerchant = 182;
constexpr char kLessonCannon[] = "shipeq_cannon_02";
constexpr int kStepShipBagLeft = 187;
constexpr int kStepSailorsLeft = 212;
// The ship bag's way out of an upgrade that has nothing to work on.
constexpr int kStepUpgradeLeft = 204;
// The last steps from which the strengthening and the fitting-out's lessons take over again.
constexpr int kStepLastOfTheBagsLesson = 121;
constexpr int kStepLastOfTheVoyage = 271;
// The treasure lesson's steps on its own screens before the rob, from the show room's piece pointed at,
// through the piece's card and the list of holders, to the holder's Rob pointed at. The harbour's own hand at
// the show room comes before them.
constexpr int kStepPiecePointedAt = 353;
constexpr int kStepHoldersListed = 356;
constexpr int kStepHolderPointedAt = 357;
// Where the friends' lesson ends, with the task list's reward, and the step after its task list.
constexpr int kStepFriendsReward = 430;
constexpr int kStepLessonsOver = 433;

const TaskList& tasks() {
    return *thePlayer().m_taskList;
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

bool stepIsWithin(int first, int last) {
    return tutorial::step() >= first && tutorial::step() <= last;
}

void raiseStepTo(int least) {
    setStep(std::max(tutorial::step(), least));
}

/// Goes on from the task's first step, or from the last that the server has kept.
void resumeFrom(int first) {
    raiseStepTo(std::max(first, tasks().getClientSetNewbieStep()));
}

/// Whether anyone of the crew wears a piece that the forge could strengthen.
bool isAnyoneDressed() {
    return std::ranges::any_of(thePlayer().currentTeam().teammates(),
                               [](const Teammate* teammate) { return teammate->getEquipItemSize() > 0; });
}

/// The cell of the kit's piece that the bag's lesson puts on the first of the crew, whom it shows, or -1
/// where there is none that they can wear.
int kitCellOfTheBagsLesson() {
    const std::vector<Teammate*> crew = thePlayer().currentTeam().teammates();
    return crew.empty() ? -1 : tutorial::firstKitCell(crew.front(), true);
}

/// Whether the forge could strengthen a piece that anyone of the crew wears, as its lesson asks.
bool isAnythingToStrengthen() {
    return std::ranges::any_of(thePlayer().currentTeam().teammates(), [](const Teammate* teammate) {
        return Strength::strengthenableSlot(*teammate) >= 0;
    });
}

/// A lesson whose way out has been taken with its task still open goes on as at the next login, from the
/// step that the server keeps, which points at the task again.
void takeUpIfLeftOpen(int wayOut, const char* task) {
    if (tutorial::step() == wayOut && !tasks().getIsTaskCompelte(task)) setStep(0);
}

/// The step to act on. A finished task skips to its `last`, which opens the task list for the reward.
int stepOf(const char* task, int last) {
    if (tasks().getIsTaskCompelte(task)) raiseStepTo(last);
    const int step = tutorial::step();
    if (step == last) ui().showTaskListForm();
    return step;
}

/// Whether the ship bag holds the cannon that the lesson mounts, or the player can buy it from the merchant.
bool canGetTheLessonCannon() {
    const std::vector<Item*> pieces = thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP);
    if (std::ranges::any_of(pieces,
                            [](const Item* piece) { return piece->queryStr("resID") == kLessonCannon; }))
        return true;
    return thePlayer().queryInt("prestige") >= json::asInt(tables().item(), kLessonCannon, "prestige");
}

/// Whether the sailors' lesson has someone to seat: its own sailor ashore, or another who can take a free
/// cabin of their trade on the first ship.
bool isAnyoneToSeat() {
    Dock& dock = thePlayer().currentDock();
    if (dock.m_ships.empty()) return false;
    const Ship& ship = *dock.m_ships.front();
    const auto isTaken = [&ship](int cabin) {
        return std::ranges::any_of(ship.m_cabins, [cabin](const auto& seat) {
            return seat->queryInt("pos") == cabin && seat->getTeammate();
        });
    };
    return std::ranges::any_of(thePlayer().currentTeam().teammates(), [&](const Teammate* teammate) {
        const int trade = teammate->queryInt("subOcc");
        return !teammate->m_inCabin && (teammate->queryStr("name") == tr("newbie13") ||
                                        (dock.isCabinOpened(trade) && !isTaken(trade)));
    });
}

/// Whether the fitting-out's upgrade is still to come but cannot be paid: the lesson's cannon on the first
/// ship has not been upgraded, and the ship bag lacks the copies that its upgrade takes, as after the copy
/// that the lesson gave was sold. A ship without that cannon tells nothing of what the fittings done were.
bool isUpgradeOutOfReach() {
    Dock& dock = thePlayer().currentDock();
    if (dock.m_ships.empty()) return false;
    for (const std::unique_ptr<ShipEquip>& equip : dock.m_ships.front()->m_equips) {
        if (equip->queryStr("resID") != kLessonCannon) continue;
        return equip->queryInt("upLevel") == 0 &&
               thePlayer().m_kitbag->getShipEquipNumofLevel0(kLessonCannon) < equip->queryInt("upNeed");
    }
    return false;
}

/// Whether nothing that is left of a held lesson can be done with what the role has, as when the player has
/// sold or melted what it works on: the guide goes on with the next held lesson instead of pointing at a
/// screen that cannot do what the lesson asks. Once the role has what it needs, this one takes over again
/// from the steps of the lessons that follow it at once (the bag's lesson and its mission, the payback
/// voyage); a role that has gone on beyond them, its lesson having stepped aside, is guided on by the next.
bool isOutOfReach(const char* task) {
    const int standing = std::max(tutorial::step(), tasks().getClientSetNewbieStep());
    if (std::string_view(task) == "quest_yd_05") {
        if (standing > kStepLastOfTheBagsLesson) return true;
        if (tasks().getIsTaskCompelte(task)) return false;
        // Nobody wears a piece for the forge, and the bag's lesson cannot put one on: the bag holds none of
        // the kit that its teammate can wear, or that lesson's task has been claimed.
        if (!isAnyoneDressed()) return kitCellOfTheBagsLesson() < 0 || !tasks().getTask("quest_yd_04");
        // What is worn is at the captain's level already, or its next level costs more silver than is left:
        // the forge's lesson waits for the level or the silver that the next lessons bring.
        return !isAnythingToStrengthen();
    }
    if (std::string_view(task) == "quest_yd_12") {
        // With one fitting done and a sailor to post, the sailors' part takes over from anywhere.
        const int process = tasks().getTaskProcess(task);
        if (process != 1 && standing > kStepLastOfTheVoyage) return true;
        // The upgrade cannot be done, and the sailor is posted or nobody can be.
        return !tasks().getIsTaskCompelte(task) && isUpgradeOutOfReach() &&
               (process >= 1 || !isAnyoneToSeat());
    }
    return false;
}

}  // namespace

void HomeForm::runTutorial() {
    constexpr std::pair<const char*, Handler> kGuideTasks[] = {
        {"quest_yd_01", &HomeForm::onNewbieTask1},   {"quest_yd_02", &HomeForm::onNewbieTask2},
        {"quest_yd_03", &HomeForm::onNewbieTask3},   {"quest_yd_05", &HomeForm::onNewbieTask5},
        {"quest_yd_04", &HomeForm::onNewbieTask4},   {"quest_yd_06", &HomeForm::onNewbieTask6},
        {"quest_yd_08", &HomeForm::onNewbieTask8},   {"quest_yd_09", &HomeForm::onNewbieTask9},
        {"quest_yd_10", &HomeForm::onNewbieTask11},  {"quest_yd_12", &HomeForm::onNewbieTask12},
        {"quest_yd_11", &HomeForm::onNewbieTask10},  {"quest_yd_13", &HomeForm::onNewbieTask13},
        {"quest_yd_14", &HomeForm::onLastGuideTask}, {"quest_lv_01", &HomeForm::onNewbieTask14},
        {"quest_lv_03", &HomeForm::onNewbieTask16},  {"quest_lv_04", &HomeForm::onNewbieTask17},
        {"quest_lv_16", &HomeForm::onNewbieTask18},
    };
    for (const auto& [task, guide] : kGuideTasks) {
        if (!tasks().getTask(task)) continue;
        if (isOutOfReach(task)) {
            // As a lesson's own start would, so that the screens see the step that the server keeps.
            raiseStepTo(tasks().getClientSetNewbieStep());
            continue;
        }
        // Among friends the harbour's own buttons take no touch, and an overlay on them would hide the way
        // back to the adventure bar: only the friends' lesson is taught there. The others wait for the bar,
        // where they take up again from the step that the server keeps, as after a login.
        if (amongFriends() && guide != &HomeForm::onNewbieTask18) {
            if (m_guideForm.isOpen()) tutorial::setStep(tasks().getClientSetNewbieStep());
            return m_guideForm.close();
        }
        return (this->*guide)();
    }
    pointAtANewFriend();
}

// The friends' lesson ends among friends, each of whose harbours holds a chest to catch once a day, as the
// visit then shows: a hand bounces at the new friend's card, which leads there, until the player visits.
void HomeForm::pointAtANewFriend() {
    if (!tutorial::isAt(kStepLessonsOver) || !amongFriends()) return;
    if (visitedFriend()) {
        tutorial::setStep(kStepLessonsOver + 1);
        return dropLoneHandOnceDone();
    }
    const auto card =
        std::ranges::find_if(m_friendBtns, [](const FrendBtn* slot) { return !slot->rid().empty(); });
    if (card != m_friendBtns.end()) bounceHand(this, *card, POINT_TOP);
}

// The first ship and the first voyage.
void HomeForm::onNewbieTask1() {
    resumeFrom(0);
    switch (stepOf("quest_yd_01", 20)) {
        case 0: setStep(1); return tell("quest_yd_01");
        case 1:
            runLightingAction(m_dock.btn, at(67, 81).z(-1), m_dock.plateImg, "lighting");
            return saveStep(2);
        case 2: return pointAt(m_dock.btn, POINT_LEFT, 3);
        case 6: return pointAtSetSailForGullBay(7);
    }
}

// A lesson's voyage sails in Gull Bay. A voyage left under way in another sea is not what Set sail takes up
// then: the chart opens on the lesson's area, whose voyage takes that one's place, as the second sea's lesson
// has its own chart.
void HomeForm::pointAtSetSailForGullBay(int nextStep) {
    constexpr char kGullBay[] = "haiyu01";
    if (Sail& sail = *thePlayer().m_sail; sail.m_oceanID != kGullBay) sail.m_oceanID.clear();
    pointAt(m_outSeaBtn, POINT_LEFT, nextStep);
}

// The first recruit.
void HomeForm::onNewbieTask2() {
    resumeFrom(24);
    switch (stepOf("quest_yd_02", 44)) {
        case 24: setStep(25); return tell("quest_yd_02");
        case 25:
            runLightingAction(m_pub.btn, at(79, 68).z(-1), m_pub.plateImg, "lighting");
            return saveStep(26);
        case 26: return pointAt(m_pub.btn, POINT_LEFT, 27);
    }
}

// The first mission.
void HomeForm::onNewbieTask3() {
    resumeFrom(48);
    switch (stepOf("quest_yd_03", 69)) {
        case 48: setStep(49); return tell("quest_yd_03");
        case 49: lightBuilding(m_explore); return saveStep(50);
        case 50: return pointAt(m_explore.btn, POINT_LEFT, 51);
    }
}

// Strengthening.
void HomeForm::onNewbieTask5() {
    // It strengthens what the bag's lesson put on. A player who met the crabs before that lesson, or whose
    // dressed teammate has left with the gear, takes the bag's lesson first, while its task is held, and
    // comes back here dressed; once that task is claimed the forge's own lesson goes on with what is worn.
    if (!isAnyoneDressed() && tasks().getTask("quest_yd_04") &&
        tasks().getClientSetNewbieStep() < kStepDressed) {
        return onNewbieTask4();
    }
    takeUpIfLeftOpen(kStepForgeLeft, "quest_yd_05");
    resumeFrom(73);
    if (stepIsWithin(97, kStepLastOfTheBagsLesson)) saveStep(73);
    switch (stepOf("quest_yd_05", 93)) {
        case 73: setStep(74); return tell("quest_yd_05");
        case 74: setStep(75); return fly("quest_tiechui.png", m_upWeaponBtn, kFlyToPoint);
        case 75: setStep(76); return tell("quest_yd_05", 1);
        case 76: lightBarButton(m_upWeaponBtn); return saveStep(77);
        case 77: return pointAt(m_upWeaponBtn, POINT_TOP, 78);
    }
}

// The bag, and the second mission.
void HomeForm::onNewbieTask4() {
    resumeFrom(97);
    if (isClientFlagSet("guidTask5") && tutorial::step() <= 104) saveStep(106);
    // Without the kit in the bag, whether worn already or sold, or with only pieces that its teammate cannot
    // wear, a weapon of another job, the bag has nothing to put on: the lesson goes on to the mission.
    if (stepIsWithin(97, 104) && kitCellOfTheBagsLesson() < 0) saveStep(kStepDressed);
    switch (stepOf("quest_yd_04", 118)) {
        case 97: setStep(98); return tell("quest_yd_04");
        case 98: lightBarButton(m_wareBtn); return saveStep(99);
        case 99: return pointAt(m_wareBtn, POINT_TOP, 100);
        case 105: return pointAt(m_explore.btn, POINT_LEFT, 107);
        case 106: saveStep(105); return tell("quest_yd_05", 2);
    }
}

// A hero from the pub. Recruiting completes the task before its guidance is over.
void HomeForm::onNewbieTask6() {
    resumeFrom(122);
    // A hero recruited before the pub's own lesson has begun leaves it nothing to teach: the lesson goes on
    // with the formation's hint on the hero who waits on the bench. Inside the pub, its lesson ends by
    // itself.
    if (tasks().getIsTaskCompelte("quest_yd_06") && tutorial::step() <= kStepPubDoor)
        setStep(kStepHeroRecruited);
    switch (stepIsWithin(132, 142) ? stepOf("quest_yd_06", 142) : tutorial::step()) {
        case 122: tell("quest_yd_06"); return saveStep(123);
        case 123: fly("gjjiuka.png", m_wareBtn, kFlyToPoint); return saveStep(124);
        case 124: return pointAt(m_pub.btn, POINT_LEFT, kStepPubDoor);
        case 126: ui().showPubForm(); return;
        case kStepHeroRecruited: lightBarButton(m_formationBtn); return setStep(131);
        case 131: setStep(132); return tell("quest_yd_06", 3);
    }
}

// The merchant's rescue.
void HomeForm::onNewbieTask9() {
    resumeFrom(146);
    switch (stepOf("quest_yd_09", 166)) {
        case 146: tell("quest_yd_09"); return saveStep(147);
        case 147: setStep(148); return bounceHand(m_backImg, m_explore.btn, POINT_LEFT);
    }
}

// The first cannon.
void HomeForm::onNewbieTask11() {
    takeUpIfLeftOpen(kStepShipBagLeft, "quest_yd_10");
    const bool hasCopy = thePlayer().m_kitbag->getShipEquipNumofLevel0(kLessonCannon) != 0;
    resumeFrom(hasCopy ? kStepAfterMerchant : 170);
    // Past the merchant's first window without the gun, its purchase refused or the gun sold since, the
    // lesson goes back to the merchant, instead of a harbour that guides nothing or a dock with nothing to
    // mount.
    if (!hasCopy && stepIsWithin(kStepMerchantsWindow, kStepAfterMerchant) &&
        !tasks().getIsTaskCompelte("quest_yd_10"))
        setStep(kStepLightMerchant);
    // Prestige spent first, at the pub say, leaves the merchant's cannon out of reach: the lesson waits with
    // the harbour free, rather than showing the way to a purchase that would be refused, until the player has
    // earned enough or has the gun by another way.
    if (stepIsWithin(kStepLightMerchant, kStepAfterMerchant) && !tasks().getIsTaskCompelte("quest_yd_10") &&
        !canGetTheLessonCannon())
        return;
    switch (stepOf("quest_yd_10", 195)) {
        case 170:
            onBackGroundToFirst();
            tell("quest_yd_10");
            return saveStep(172);
        case 172: return pointAt(m_dock.btn, POINT_LEFT, 173);
        case 176: lightBuilding(m_shipEquipShop); return saveStep(177);
        case 177: return pointAt(m_shipEquipShop.btn, POINT_RIGHT, 178);
        case 182: return pointAt(m_dock.btn, POINT_LEFT, 183);
    }
}

// Upgrading the cannon.
void HomeForm::onNewbieTask12() {
    takeUpIfLeftOpen(kStepSailorsLeft, "quest_yd_12");
    resumeFrom(199);
    if (tasks().getTaskProcess("quest_yd_12") == 1) {
        // The cannon upgraded, a player who has dismissed the lesson's sailor may have nobody whose cabin is
        // open: the lesson waits with the harbour free, rather than sending the player round the shipyard to
        // a seat that nobody can take, until they recruit one or rise to the next cabin.
        if (!isAnyoneToSeat()) return;
        setStep(206);
    }
    // The ship bag's way out of an upgrade with nothing to work on leads home: the sailors' part follows.
    if (tutorial::isAt(kStepUpgradeLeft)) setStep(206);
    if (stepIsWithin(224, kStepLastOfTheVoyage)) saveStep(199);
    switch (stepOf("quest_yd_12", 220)) {
        case 199: setStep(200); return tell("quest_yd_12");
        case 200:
            fly("shipeq_cannon_01.png", m_wareBtn, NewbieAnimateForm1::CLOSE_IN_PLACE);
            return saveStep(201);
        case 201: return pointAt(m_dock.btn, POINT_LEFT, 202);
        case 206: return deployFirstShip();
    }
}

// The first fight at sea.
void HomeForm::onNewbieTask10() {
    resumeFrom(isClientFlagSet("guidTask12") ? 252 : 224);
    switch (stepOf("quest_yd_11", 268)) {
        case 224: tell("quest_yd_11"); return saveStep(227);
        case 227: return pointAtSetSailForGullBay(228);
        case 252: return pointAtSetSailForGullBay(253);
    }
}

// The way inland, from the step after the task list of the payback. The world map tells its story at 272;
// the won mission opens the task list at 292.
void HomeForm::onNewbieTask13() {
    resumeFrom(271);
    switch (stepOf("quest_yd_13", 292)) {
        case 271: return pointAt(m_explore.btn, POINT_LEFT, 272);
    }
    if (stepIsWithin(273, 291)) pointAtTheGate();
}

void HomeForm::onLastGuideTask() {
    if (!tasks().getIsTaskCompelte("quest_yd_14")) return pointAtTheGate();
    setStep(316);
    ui().showTaskListForm();
}

// The last mission lessons leave the player free, but a hand at the gate still shows where the missions are.
void HomeForm::pointAtTheGate() {
    bounceHand(m_backImg, m_explore.btn, POINT_LEFT);
}

// The second sea.
void HomeForm::onNewbieTask14() {
    constexpr const char* kSecondSea = "haiyu02";
    Sail& sail = *thePlayer().m_sail;
    resumeFrom(320);
    switch (stepOf("quest_lv_01", 342)) {
        case 320:
            setStep(321);
            ui().showNewOceanForm(gui::getMessageStringID(
                "ocean52", tag1(json::asString(tables().oceanPos(), kSecondSea, "name"))));
            return;
        case 321:
            sail.addOcean(kSecondSea);
            setStep(323);
            return tell("quest_lv_01");
        case 323: sail.m_oceanID.clear(); return pointAt(m_outSeaBtn, POINT_LEFT, 324);
    }
}

// The show room.
void HomeForm::onNewbieTask16() {
    // Left before its rob, from the show room, the piece's card or the list of holders, the lesson takes up
    // again from the step that the server keeps, which points at the show room, as at the next login. While
    // no rob is left today, nor one to buy, or while the list found nobody to rob, the harbour stays free,
    // and the list of holders says so.
    const TreasureList& treasures = thePlayer().currentTreasureList();
    const bool canRob = thePlayer().queryInt("robTimes") > 0 || treasures.canBuyRobTime() > 0;
    const bool nobodyListed = tutorial::isAt(kStepHoldersListed) && treasures.m_foundNobody;
    if (stepIsWithin(kStepPiecePointedAt, kStepHolderPointedAt) &&
        !tasks().getIsTaskCompelte("quest_lv_03") && canRob && !nobodyListed)
        setStep(0);
    resumeFrom(346);
    switch (stepOf("quest_lv_03", 366)) {
        case 346:
            onBackGroundToFirst();
            setStep(347);
            return tell("quest_lv_03");
        case 347:
            runLightingAction(m_backImg, at(m_showRoom.btn->boundingBox().origin).offset(64, 64),
                              m_showRoom.plateImg, "lighting");
            return setStep(348);
        case 348: tell("quest_lv_03", 1); return saveStep(349);
        case 349: setStep(350); return fly("skill_2.png", m_showRoom.btn, kFlyToPoint);
        case 350: tell("quest_lv_03", 2); return saveStep(351);
        case 351: return pointAt(m_showRoom.btn, POINT_RIGHT, 352);
    }
}

// Skills.
void HomeForm::onNewbieTask8() {
    resumeFrom(370);
    switch (stepOf("quest_yd_08", 391)) {
        case 370: setStep(371); return tell("quest_yd_08");
        case 371: setStep(372); return fly("skill_rumen.png", m_wareBtn, kFlyToPoint);
        // The hand comes with the light, which only draws the eye to where it points.
        case 372:
            lightBarButton(m_skillUpBtn);
            saveStep(373);
            [[fallthrough]];
        case 373:
            bringIntoBar(m_skillUpBtn);
            // The skill button ends the lesson here, and the task list's reward follows at 391.
            setStep(374);
            return bounceHand(this, m_skillUpBtn, POINT_TOP);
    }
}

// The formation. The formation button takes the lesson on at 397; a changed formation opens the task list.
void HomeForm::onNewbieTask17() {
    resumeFrom(395);
    if (tasks().getIsTaskCompelte("quest_lv_04") && tutorial::step() <= 414)
        setPulsing(m_formationMarkImg, false);
    switch (stepOf("quest_lv_04", 415)) {
        case 395: setStep(396); return tell("quest_lv_04");
        case 396: saveStep(397); return pointAtFormation();
        // A login at the saved step finds the mark pulsing again, since only the formation button goes on.
        case 397: return pointAtFormation();
    }
}

// The mark alone would leave the player to guess what to tap after Mira's line: a hand shows the button too.
void HomeForm::pointAtFormation() {
    pulseFormationMark();
    bringIntoBar(m_formationBtn);
    bounceHand(this, m_formationBtn, POINT_TOP);
}

void HomeForm::pulseFormationMark() {
    if (m_formationMarkImg->runningActionCount() != 0) return;
    auto* pulse = act::repeatForever(act::sequence(act::scaleTo(0.6f, 1.2f), act::scaleTo(1, 0.8f)));
    m_formationMarkImg->runAction(pulse)->setTag(kFormationPulseTag);
    m_formationMarkImg->setVisible(true);
}

// Friends. The friends screen takes the lesson on from Find; the request done, the task list gives the
// reward.
void HomeForm::onNewbieTask18() {
    resumeFrom(419);
    switch (stepOf("quest_lv_16", kStepFriendsReward)) {
        case 419:
            runLightingAction(m_riskBtn, centreOf(m_riskBtn).z(-1), nullptr, "lighting1");
            return setStep(420);
        case 420: showNewFunction("14"); return saveStep(421);
        case 421: return pointAt(m_riskBtn, POINT_RIGHT, 422);
        case 423: setStep(424); return tell("quest_lv_16");
        case 424: return pointAt(m_friendNewsBtn, POINT_LEFT, 425);
    }
}

// The kinds of guidance. A form among them activates the home screen again when it closes.

void HomeForm::tell(const std::string& dialogId, int section) {
    DialogForm::play(getRoot(), dialogId, section);
}

void HomeForm::pointAt(Widget* target, POINT_DIRECTION side, int nextStep) {
    setStep(nextStep);
    // A building that the player has dragged out of sight would be lifted where nobody can tap it, and so
    // would a button that the bar has scrolled away.
    if (isWithin(target, m_backImg)) m_backImg->showFirst();
    bringIntoBar(target);
    m_guideForm.point(target, side);
    m_guideFormStep = nextStep;
}

void HomeForm::bringIntoBar(const Widget* button) {
    const std::vector<Widget*> buttons = m_riskScrollView->itemsAs<Widget>();
    if (const auto found = std::ranges::find(buttons, button); found != buttons.end())
        m_riskScrollView->showItem(static_cast<int>(found - buttons.begin()));
}

// What the step gave flies to its button, which the bar first brings into sight: it would fly off the bar,
// and the bar would then scroll under the player's eyes.
void HomeForm::fly(const char* picture, const Widget* target, NewbieAnimateForm1::eAnimateType type) {
    bringIntoBar(target);
    getRoot()->createForm<NewbieAnimateForm1>(picture, target->boundingBoxToScene().centre(), type);
}

// Without an overlay the player may go anywhere first; the hand waits, and goes once its step is over. Like
// the overlay's hands, it comes from a side where it covers no other control.
void HomeForm::bounceHand(Widget* parent, const Widget* target, POINT_DIRECTION side) {
    if (m_loneHand) m_loneHand->removeFromParent();
    auto* hand = add<gui::Finger>(parent, unplaced().z(999), gui::FINGER_LEFT);
    hand->waitWhileCovered(false);  // keepLoneHandOnTarget rules it
    m_loneHand = hand;
    // As large as the overlay's hands, which take the scale of what they point at: a hand on the form beside
    // a button of the bar, which the window's fit enlarges, would otherwise be drawn smaller than the others.
    if (const float holder = parent->scaleYToScene(); holder > 0)
        m_loneHand->setScale(target->scaleYToScene() / holder);
    m_loneHandStep = tutorial::step();
    m_loneHandTarget = target;
    m_loneHandTargetAt = parent->convertToNodeSpace(target->worldBox().origin);
    const NewbieForm::Approach way =
        NewbieForm::approach(*target, side, NewbieForm::handSize(m_loneHand->scaleYToScene()));
    hand->bounceBy(NewbieForm::poseHand(*hand, way.edge, way.side, way.tap));
    m_loneHand->setVisible(answersAtItsMiddle(*target) && tutorial::isUncovered(*this));
    schedule(&HomeForm::keepLoneHandOnTarget);
}

// The hand stays with its button as the bar scrolls, and shows only while a tap at the button's middle would
// reach it: it goes while the bar has given way to the friend bar or something lies over the button, and
// comes back with the button. Its bounce runs on, since it moves by steps from wherever the hand is.
void HomeForm::keepLoneHandOnTarget(float) {
    // A hand taken off lives on until the frame's end. A hand whose button has gone goes with it.
    if (m_loneHand && m_loneHand->getParent() && !m_loneHandTarget) m_loneHand->removeFromParent();
    if (!m_loneHand || !m_loneHand->getParent() || !m_loneHandTarget)
        return unschedule(&HomeForm::keepLoneHandOnTarget);
    const Vec2 now = m_loneHand->getParent()->convertToNodeSpace(m_loneHandTarget->worldBox().origin);
    m_loneHand->setPosition(m_loneHand->getPosition() + (now - m_loneHandTargetAt));
    m_loneHandTargetAt = now;
    m_loneHand->setVisible(answersAtItsMiddle(*m_loneHandTarget) && tutorial::isUncovered(*this));
}

// As a touch finds its widget: the deepest, front-most one that takes taps, inside all that holds it.
bool HomeForm::answersAtItsMiddle(const Widget& target) {
    const Vec2 middle = target.worldBox().centre();
    const Widget* taker = nullptr;
    gui::postOrderTravelWidget(
        this,
        [middle](const Widget* widget) {
            return widget->isVisible() && widget->touchable && widget->isHit(middle);
        },
        [&taker](const Widget* widget) {
            if (widget->clickTarget) taker = widget;
            return taker != nullptr;
        });
    return taker && isWithin(taker, &target);
}

void HomeForm::dropLoneHandOnceDone() {
    if (m_loneHand && !tutorial::isAt(m_loneHandStep)) m_loneHand->removeFromParent();
}

void HomeForm::lightBuilding(const Building& building) {
    runLightingAction(m_backImg, at(building.btn->boundingBox().centre()), building.plateImg, "lighting");
}

void HomeForm::lightBarButton(const Widget* button) {
    bringIntoBar(button);
    runLightingAction(m_riskBarImg, at(m_riskBarImg->convertToNodeSpace(button->worldBox().centre())),
                      nullptr, "lighting1");
}

void HomeForm::runLightingAction(Widget* parent, const Placement& where, Widget* plate,
                                 const std::string& animation) {
    if (plate) {
        plate->setVisible(true);
        plate->setSeparateOpacity(0);
        plate->runAction(act::fadeIn(1.4f));
    }
    m_lightingImg = add<ImageEx>(parent, where, "other_g1.png");
    m_lightingImg->runAction(
        act::sequence(animations().getAnimate(animation), act::call(this, &HomeForm::onLightingActionEnd)));
}

void HomeForm::onLightingActionEnd() {
    if (m_lightingImg) m_lightingImg->removeFromParent();
    m_lightingImg = nullptr;
    // A player may have opened another form or screen while the light played; the step then waits for the
    // home form to be activated again, which runs it, so that no guidance stands over that form, nor an
    // overlay on the harbour below that screen, which would keep the home form from ever being activated.
    if (getRoot()->getActiveForm() != this || gui::Desktop::currentRoot() != getRoot()) return;
    switch (tutorial::step()) {
        case 2: return onNewbieTask1();
        case 26: return onNewbieTask2();
        case 50: return onNewbieTask3();
        case 77: return onNewbieTask5();
        case 99: return onNewbieTask4();
        case 131: return onNewbieTask6();
        case 177: return onNewbieTask11();
        case 348:
        case 350: return onNewbieTask16();
        case 373: return onNewbieTask8();
        case 420: return onNewbieTask18();
    }
}
