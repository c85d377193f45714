// The lessons at sea: a dialogue, a route to trace, the helm, a fight, and the way home.
#include <algorithm>
#include <ranges>

#include "Classes/SimpleSound.h"
#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/sailing/RouteFinder.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SailLessons.h"
#include "Classes/gui/scene/sailing/SailShip.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/Drawn.h"
#include "Classes/gui/widget/Finger.h"
#include "protocol/SailCodes.h"

namespace {

constexpr char kMaidenVoyage[] = "quest_yd_01";
constexpr char kPayback[] = "quest_yd_11";
constexpr char kFitForBattle[] = "quest_yd_12";
constexpr char kSunkenRiches[] = "quest_lv_01";
// In lengths of the hand: how far the helm's finger stays above the disc's word, how far its tip rests left
// of the disc's middle, and how far it taps in.
constexpr float kHelmFingerGap = 0.03f;
constexpr float kHelmTipBack = 0.06f;
constexpr float kHelmTap = 0.04f;

struct Dialogue {
    int step;
    const char* id;
    int section;
};

constexpr Dialogue kDialogues[] = {
    {8, kMaidenVoyage, 3},   {12, kMaidenVoyage, 4},  {19, kMaidenVoyage, 6},
    {248, kPayback, 1},      {257, kFitForBattle, 3}, {260, kFitForBattle, 5},
    {326, kSunkenRiches, 1}, {330, kSunkenRiches, 2}, {333, kSunkenRiches, 3},
};

struct RouteLesson {
    int step;
    const char* target;
};

constexpr RouteLesson kRouteLessons[] = {{9, "203"},   {15, "105"},  {230, "303"}, {245, "105"},
                                         {254, "105"}, {261, "010"}, {327, "203"}};

constexpr int kStepsFight[] = {13, 249, 258, 331};
constexpr int kStepsGoHome[] = {20, 251, 334};

constexpr int kStepMaidenVoyage = 8;
constexpr int kStepMaidenSecondLeg = 15;
constexpr int kStepPayback = 229;
constexpr int kStepPaybackFirstLeg = 230;
constexpr int kStepPaybackFirstLegDone = 235;
constexpr int kStepUntaughtRaid = 243;
constexpr int kStepPaybackSecondLeg = 245;
constexpr int kStepArmedVoyage = 254;
constexpr int kStepArmedSecondLeg = 260;
/// Where the first legs of the maiden voyage and of the payback end, at their first raiders.
constexpr char kMaidenFirstLegEnd[] = "203";
constexpr char kPaybackFirstLegEnd[] = "303";
/// Where the armed ship meets the sloop, before it crosses the bay.
constexpr char kSloopPoint[] = "105";

constexpr int kOverlayZ = 10;
/// The hand that traces a route, which its loop puts back at its rest point.
constexpr int kRouteHandTag = 110;
enum LiftedZ { kCellZ = 1, kEventZ = 2, kTopZ = 3 };
/// A leg of the traced course, and the hand's rest on the ship before it sets out and at the course's end.
constexpr float kHandSeconds = 0.3f;

template <class Row, std::size_t N>
const Row* rowOfStep(const Row (&table)[N]) {
    const Row* row = std::ranges::find(table, tutorial::step(), &Row::step);
    return row == std::end(table) ? nullptr : row;
}

bool isHalfDone(const char* task) {
    return thePlayer().m_taskList->getTaskProcess(task) == 1;
}

/// Whether a lesson's first leg, which ends at `legEnd` with its raiders, has been sailed: the task counts
/// those raiders, or the ship has been there. The payback's task counts only the sloop at the second leg's
/// end, so a voyage taken up again after a login knows its first leg only from the points that the server's
/// record says the ship has been to; a course back to the leg's end, or one of a single cell, meets nobody.
bool isFirstLegSailed(const SeaArea& area, const char* task, const char* legEnd) {
    const SailPoint* end = area.getPoint(legEnd);
    return isHalfDone(task) || (end && end->m_passed);
}

/// The step to carry out in place of one that only chooses where a lesson goes on.
int resolve(int step, const SeaArea& area) {
    switch (step) {
        case kStepMaidenVoyage:
            return isFirstLegSailed(area, kMaidenVoyage, kMaidenFirstLegEnd) ? kStepMaidenSecondLeg : step;
        case kStepPayback:
            return isFirstLegSailed(area, kPayback, kPaybackFirstLegEnd) ? kStepPaybackSecondLeg
                                                                         : kStepPaybackFirstLeg;
        case kStepPaybackFirstLegDone: return kStepPaybackSecondLeg;
        default: return step;
    }
}

}  // namespace

void SailForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kSeaWorld);
    takeTutorialTurn(sail_lessons::kDialogueOver);
}

bool SailForm::takeTutorialTurn(std::span<const int> steps) {
    const bool isDue = tutorial::isAt(steps);
    if (isDue) onNewbieTask();
    return isDue;
}

void SailForm::startLesson() {
    const Player& player = thePlayer();
    const bool isArmed = player.m_taskList->getTask(kPayback) && player.getClientSet("guidTask12") == "1";
    // A voyage taken up after a login again crosses the bay only once the ship has been to the sloop: from
    // anywhere short of it the course still leads there first.
    if (isArmed && tutorial::step() <= kStepArmedVoyage) {
        const SailPoint* sloop = m_seaArea->getPoint(kSloopPoint);
        tutorial::setStep(sloop && sloop->m_passed ? kStepArmedSecondLeg : kStepArmedVoyage);
    }
    takeTutorialTurn(sail_lessons::kGridShown);
}

bool SailForm::isRaidLesson() {
    if (eventType() == SAIL_EVENT_TREASURE_FIGHT) return tutorial::isAt(sail_lessons::kTreasureGuardsMet);
    if (tutorial::isAt(kStepUntaughtRaid)) tutorial::advance();
    return tutorial::isAt(sail_lessons::kRaidersMet);
}

void SailForm::onSelectedRightPath() {
    m_forwardBtn->clickTarget = true;
    takeTutorialTurn(sail_lessons::kRouteDrawn);
}

// Each branch moves the step on before it opens a form, whose closing comes back here through onActive().
void SailForm::onNewbieTask() {
    tutorial::setStep(resolve(tutorial::step(), *m_seaArea));

    if (const Dialogue* dialogue = rowOfStep(kDialogues)) {
        if (tutorial::isAt(sail_lessons::kRaidersMet)) m_guide.close();
        tutorial::advance();
        DialogForm::play(getRoot(), dialogue->id, dialogue->section);
    } else if (const RouteLesson* lesson = rowOfStep(kRouteLessons)) {
        tutorial::advance();
        teachRoute(lesson->target);
    } else if (tutorial::isAt(sail_lessons::kRouteDrawn)) {
        tutorial::advance();
        teachHelm();
    } else if (tutorial::isAt(sail_lessons::kHelmTurned)) {
        tutorial::advance();
        m_guide.close();
    } else if (tutorial::isAt(kStepsFight)) {
        tutorial::advance();
        startFight("event_zhandou");
    } else if (tutorial::isAt(kStepsGoHome)) {
        onSailBack();
    }
}

void SailForm::teachRoute(const std::string& targetId) {
    const SailPoint* target = m_seaArea->getPoint(targetId);
    if (!target) return;
    SailPoint* start = m_ship->grid()->point();
    std::vector<SailPoint*> route = AStarPath(*m_seaArea, start, target);
    route.insert(route.begin(), start);
    setFixedPath(std::move(route));

    NewbieForm* overlay = m_guide.openInside(this, m_panel->scaleY(), kOverlayZ);
    overlay->clickTarget = false;
    for (const SailPoint* point : m_fixedPath) {
        SeaPointGrid* cell = getSeaPointWgt(point);
        overlay->addDragNode(cell, kCellZ);
        if (cell->eventImg()) overlay->addDragNode(cell->eventImg(), kEventZ);
    }
    overlay->addDragNode(m_ship, kTopZ);
    traceRoute(*overlay);

    for (const char* name : {"speed", "supply", "backbtn", "townbtn"})
        m_uiElements.get(name)->clickTarget = false;
    m_forwardBtn->clickTarget = m_routeBtn->clickTarget = false;
}

// The fingertip rests on the ship's cell and runs from there through the middle of each cell of the course,
// as the player's finger is to draw it, and rests on the last one before it starts again. The hand comes from
// above where it can, and from another side where it would lie there on what the chart writes, as the speed
// under its button for a ship in the top row.
void SailForm::traceRoute(NewbieForm& overlay) {
    const auto middleOf = [this](const SailPoint* point) {
        return getSeaPointWgt(point)->boundingBoxToScene().centre();
    };
    const Vec2 rest = whole(middleOf(m_fixedPath.front()));

    std::vector<engine::IntervalAction*> moves{act::delay(kHandSeconds)};
    std::vector<Vec2> stops{rest};
    for (const SailPoint* point : m_fixedPath | std::views::drop(1)) {
        moves.push_back(act::moveTo(kHandSeconds, middleOf(point)));
        stops.push_back(middleOf(point));
    }
    const POINT_DIRECTION side = overlay.sweepSide(stops, POINT_TOP);
    Widget* hand = overlay.addFinger(m_ship->grid()->boundingBoxToScene(), side, kRouteHandTag);
    overlay.sweepsThrough(hand, std::move(stops));
    moves.push_back(act::delay(kHandSeconds));
    moves.push_back(act::call(hand, [hand, rest] { hand->setPosition(rest); }));
    hand->stopAllActions();
    hand->setPosition(rest);
    hand->runAction(act::repeatForever(act::sequence(moves)));
}

// The wheel's handles stick out of its box's edges, so the hand points at the disc in its middle. It comes
// from the left, over the wheel's own handles: above the wheel it would reach onto the sea's markers, and it
// has the window's corner below and at its right. Its finger lies across the top of the disc, above the
// "Sail" written there, and taps only a short way in, so that its fist, below the finger, stays off the word.
void SailForm::teachHelm() {
    NewbieForm* overlay = m_guide.lift(m_forwardBtn);
    overlay->addDragNode(m_forwardImg, kTopZ);
    const Rect disc = m_forwardImg->boundingBoxToScene();
    const Rect words = gui::wordsDrawnBy(*m_forwardImg).value_or(Rect{disc.centre(), {}});
    const float hand = NewbieForm::handSize(scaleYToScene()).height;
    const float fingerBelowTip = (gui::kFingertip.y - gui::kHandFinger.minY()) * hand;
    const float tipY = std::min(words.maxY() + fingerBelowTip + kHelmFingerGap * hand, disc.maxY());
    const float tap = kHelmTap * hand;
    const Rect aboveWords{{disc.centre().x - kHelmTipBack * hand, tipY}, {2 * tap, 0}};
    overlay->keepBeside(overlay->addFinger(aboveWords, POINT_LEFT), m_forwardImg);
    m_forwardBtn->clickTarget = true;
}
