// The lesson in which the player seats a third teammate.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"
#include "Classes/gui/widget/Finger.h"
#include "Classes/gui/widget/FormationItem.h"

namespace {

constexpr int kStepSeatTeammate = 403;
constexpr int kStepLeave = 404;
constexpr int kSeatedInLesson = 3;

/// The seat that the hand sweeps to, unless it is taken or still locked.
constexpr int kLessonSeat = 3;
/// The seats of the front rank, which the lesson's words ask for, count from 0 to this.
constexpr int kFrontRank = 3;
constexpr float kSweepSeconds = 2;

/// The side of the card at which the hand stands, across the way that it carries the card: below it for a
/// way along the rows, since the bench's words stand above its cards.
POINT_DIRECTION sideAcross(Vec2 way) {
    return std::abs(way.x) >= std::abs(way.y) ? POINT_BOTTOM : POINT_LEFT;
}

/// Hit points, then guard; the least for nobody.
std::pair<int, int> sturdinessOf(const Teammate* teammate) {
    return teammate ? std::pair(teammate->queryInt("hp"), teammate->queryInt("def")) : std::pair(-1, -1);
}

}  // namespace

void FormationForm::startLesson() {
    if (!tutorial::isAt(kStepSeatTeammate)) return;
    for (gui::Button* button : {m_exitBtn, m_parts.teamBtn, m_parts.recruitBtn}) button->clickTarget = false;
    onShowFinger();
}

void FormationForm::checkLesson() {
    // A formation that was full already is changed by putting the bench's teammate in somebody's place. With
    // nobody on the bench, a teammate who has changed seats has changed it.
    if (!tutorial::isAt(kStepSeatTeammate) || getSenderStr().empty()) return;
    removeSweep();
    // Short of the third seated, the sweep starts again: the seat that it ran to may be taken now, and the
    // bench's sturdiest may be another.
    if (isBenchManned() && getAdvCount() < kSeatedInLesson) return onShowFinger();
    // The overlay keeps them from the player's finger, and the bubble from their place beside the exit.
    for (gui::Button* button : {m_exitBtn, m_parts.teamBtn, m_parts.recruitBtn}) button->clickTarget = true;
    m_guide.explain(m_exitBtn, "newbie1");
    tutorial::advance();
}

void FormationForm::endLesson() {
    if (!tutorial::isAt(kStepLeave)) return;
    m_guide.close();
    tutorial::advance();
}

void FormationForm::removeSweep() {
    unschedule(&FormationForm::showFingerWhileUncovered);
    if (m_arrowImg) m_arrowImg->removeFromParent();
    if (m_handImg) m_handImg->removeFromParent();
}

// The hand carries the card of the bench's sturdiest to the seat itself, and the arrow runs from that card to
// it: the seats of the card's row are often still locked, so a sweep along the row would end on a lock.
void FormationForm::onShowFinger() {
    const gui::Widget* source = lessonSource();
    const Vec2 card = m_board->convertToNodeSpace(source->worldBox().centre());
    const Vec2 leaving = card + Vec2{source->getWidth() / 2, 0};
    const Vec2 seat = m_board->convertToNodeSpace(lessonSeat()->worldBox().centre());
    const Vec2 way = seat - leaving;
    const float degreesClockwise = -std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    m_arrowImg = addImage(m_board, "quest_jiantou.png", at(leaving).anchor(kLeft).rotated(degreesClockwise));
    m_arrowImg->setScaleX(std::hypot(way.x, way.y) / m_arrowImg->getContentSize().width);
    // The fingertip rests on the middle of the card, and the hand's body lies off the bench's words.
    m_handImg = addImage(m_board, "quest_hand.png", unplaced());
    NewbieForm::poseHand(*m_handImg, {m_board->convertToWorldSpace(card), {}}, sideAcross(way));

    // It stays as plain all along its sweep as where it starts: a hand that faded on its way would be lost
    // over the locked seats and their labels, just where it shows the way.
    auto* sweep = act::moveTo(kSweepSeconds, seat);
    m_handImg->runAction(
        act::repeatForever(act::sequence(sweep, act::call({this, &FormationForm::onFingerEnd}))));
    schedule(&FormationForm::showFingerWhileUncovered);
    showFingerWhileUncovered(0);
}

// As the harbour's hand, the sweep waits below a box or a story that has the touches, which would dim it, and
// shows again with the board; so it does below a mate's card that a tap on a mate opens on the board, which
// it would otherwise cross, until the card is closed.
void FormationForm::showFingerWhileUncovered(float) {
    if (!m_handImg && !m_arrowImg) return unschedule(&FormationForm::showFingerWhileUncovered);
    const bool uncovered = tutorial::isUncovered(*this) && !m_parts.infoCard->isVisible();
    for (gui::Image* shown : {m_handImg.get(), m_arrowImg.get()}) {
        if (shown) shown->setVisible(uncovered);
    }
}

FormationSeatItem* FormationForm::lessonSeat() const {
    // A free seat that is open at the player's level; in a full formation, which shuts its empty seats, the
    // seat of one who can give up the place.
    const bool wantsEmpty = !isFull();
    const std::string& empty = thePlayer().m_battleArray->m_emptySeat;
    const auto fits = [wantsEmpty, &empty](const FormationSeatItem* seat) {
        return seat->isVisible() && !seat->isShut() && !seat->isLocked() &&
               (seat->m_itemId == empty) == wantsEmpty;
    };
    FormationSeatItem* own = m_parts.seats[kLessonSeat];
    if (fits(own)) return own;
    // Of the others one in the front rank first. Then one to which the arrow from the bench runs without
    // crossing a seated mate, whose face or name it would hide. Then the lowest: the bubble that then shows
    // the way out stands below the exit in the board's top right corner, and would hide a mate seated there.
    const auto preference = [this](const FormationSeatItem& seat) {
        return std::tuple(seat.getSeatNo() < kFrontRank, !wayCrossesAMate(seat), -seat.worldBox().minY());
    };
    FormationSeatItem* found = nullptr;
    for (FormationSeatItem* seat : m_parts.seats) {
        if (fits(seat) && (!found || preference(*seat) > preference(*found))) found = seat;
    }
    return found ? found : own;
}

// Whether the arrow from the bench's card to `seat` would lie on a seated mate, as wide as the arrow is
// drawn. With nobody on the bench the hand carries a seated mate, whose way is not asked about.
bool FormationForm::wayCrossesAMate(const FormationSeatItem& seat) const {
    constexpr float kStep = 4;
    if (!isBenchManned()) return false;
    const engine::SpriteFrame* arrow = utils::getSpriteFrame("quest_jiantou.png");
    const float halfWidth = arrow ? arrow->getOriginalSize().height * m_board->scaleYToScene() / 2 : 0;
    const gui::Widget* card = m_parts.cards[lessonCard()];
    const Rect cardBox = card->worldBox();
    const Vec2 from = cardBox.origin + cardBox.size.at(1, 0.5f);
    const Vec2 to = seat.worldBox().centre();
    const std::string& empty = thePlayer().m_battleArray->m_emptySeat;
    const float length = from.distanceTo(to);
    for (const FormationSeatItem* other : m_parts.seats) {
        if (other == &seat || !other->isVisible() || other->m_itemId == empty || other->m_itemId.empty())
            continue;
        const Rect box = other->worldBox();
        const Rect near{box.origin - Vec2{halfWidth, halfWidth},
                        {box.size.width + 2 * halfWidth, box.size.height + 2 * halfWidth}};
        for (float along = 0; along <= length; along += kStep) {
            if (near.contains(from + (to - from) * (along / std::max(length, 1.0f)))) return true;
        }
    }
    return false;
}

// "Put the sturdy ones in front", the lesson says, and the front rank is where the hand takes the card: that
// of the most hit points on the bench, and of the best guard among as many. The bench lists the highest level
// first, which may well be a frail gunner. Of as sturdy ones, that in the column beside the seats.
int FormationForm::lessonCard() const {
    const Team& team = thePlayer().currentTeam();
    const auto sturdiness = [this, &team](const FormationItem* card) {
        const Teammate* teammate = card->clickTarget ? team.getTeamateByID(card->m_itemId) : nullptr;
        const bool besideTheSeats = (std::ranges::find(m_parts.cards, card) - m_parts.cards.begin()) % 2 == 1;
        return std::pair(sturdinessOf(teammate), teammate && besideTheSeats);
    };
    const auto sturdiest = std::ranges::max_element(m_parts.cards, {}, sturdiness);
    return static_cast<int>(sturdiest - m_parts.cards.begin());
}

// The bench shows two cards a row, and the seats lie to its right: from a card in the far column the hand and
// its arrow would run over the mate beside it on their way, so the one whom the lesson carries trades places
// with that mate for the lesson.
void FormationForm::orderBenchForLesson(std::vector<std::string>& benched) const {
    if (!tutorial::isAt(kStepSeatTeammate)) return;
    const Team& team = thePlayer().currentTeam();
    const auto sturdiest = std::ranges::max_element(
        benched, {}, [&team](const std::string& id) { return sturdinessOf(team.getTeamateByID(id)); });
    const auto at = sturdiest - benched.begin();
    if (sturdiest != benched.end() && at % 2 == 0 && at + 1 < std::ssize(benched))
        std::iter_swap(sturdiest, sturdiest + 1);
}

bool FormationForm::isBenchManned() const {
    const Team& team = thePlayer().currentTeam();
    return std::ranges::any_of(m_parts.cards, [&team](const FormationItem* card) {
        return card->clickTarget && team.getTeamateByID(card->m_itemId);
    });
}

// A teammate dismissed from the bench leaves nobody to seat: the hand then carries the first of the seated to
// the free seat, which changes the formation as the lesson asks.
const gui::Widget* FormationForm::lessonSource() const {
    if (isBenchManned()) return m_parts.cards[lessonCard()];
    const FormationSeatItem* target = lessonSeat();
    const std::string& empty = thePlayer().m_battleArray->m_emptySeat;
    for (const FormationSeatItem* seat : m_parts.seats) {
        if (seat != target && m_formation[seat->getSeatNo()] != empty) return seat;
    }
    return m_parts.cards[lessonCard()];
}

void FormationForm::onFingerEnd() {
    place(m_handImg.get(), at(m_board->convertToNodeSpace(lessonSource()->worldBox().centre())));
}
