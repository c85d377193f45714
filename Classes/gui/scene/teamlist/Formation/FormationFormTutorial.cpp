// The lesson in which the player seats a third teammate.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"

namespace {

constexpr int kStepSeatTeammate = 403;
constexpr int kStepLeave = 404;
constexpr int kSeatedInLesson = 3;

/// The hand sweeps to the column of this seat.
constexpr int kLessonSeat = 3;
constexpr float kHandRotation = -270;
constexpr float kSweepSeconds = 2;
constexpr float kFadeSeconds = 1;

float leftInScene(const gui::Widget* widget) {
    return widget->getParentLBToScene().x + widget->left();
}

}  // namespace

void FormationForm::startLesson() {
    if (!tutorial::isAt(kStepSeatTeammate)) return;
    for (gui::Button* button : {m_exitBtn, m_parts.teamBtn, m_parts.recruitBtn}) button->clickTarget = false;
    onShowFinger();
}

void FormationForm::checkLesson() {
    // A formation that was full already is changed by putting the bench's teammate in somebody's place.
    if (!tutorial::isAt(kStepSeatTeammate) || getAdvCount() < kSeatedInLesson || getSenderStr().empty())
        return;
    if (m_arrowImg) m_arrowImg->removeFromParent();
    if (m_handImg) m_handImg->removeFromParent();
    m_exitBtn->clickTarget = true;
    m_guide.explain(m_exitBtn, "newbie1");
    tutorial::advance();
}

void FormationForm::endLesson() {
    if (!tutorial::isAt(kStepLeave)) return;
    m_guide.close();
    tutorial::advance();
}

void FormationForm::onShowFinger() {
    const Placement start = at(cardCentre(1));
    m_arrowImg = addImage(m_board, "quest_jiantou.png", start.anchor(kLeft));
    m_handImg = addImage(m_board, "quest_hand.png", start.anchor(kRight).rotated(kHandRotation));

    const float distance = leftInScene(lessonSeat()) - leftInScene(m_parts.cards[0]);
    auto* sweep = act::moveBy(kSweepSeconds, {distance, 0});
    m_handImg->runAction(
        act::repeatForever(act::sequence(sweep, act::call({this, &FormationForm::onFingerEnd}))));
    m_handImg->runAction(
        act::repeatForever(act::sequence(act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds))));
}

FormationSeatItem* FormationForm::lessonSeat() const {
    // A free seat that is open at the player's level; in a full formation, which hides its empty seats, the
    // seat of one who can give up the place.
    const bool wantsEmpty = !isFull();
    const std::string& empty = thePlayer().m_battleArray->m_emptySeat;
    const auto fits = [wantsEmpty, &empty](const FormationSeatItem* seat) {
        return seat->isVisible() && !seat->isLocked() && (seat->m_itemId == empty) == wantsEmpty;
    };
    FormationSeatItem* own = m_parts.seats[kLessonSeat];
    if (fits(own)) return own;
    const auto found = std::ranges::find_if(m_parts.seats, fits);
    return found == m_parts.seats.end() ? own : *found;
}

void FormationForm::onFingerEnd() {
    place(m_handImg.get(), at(cardCentre(0)));
}

Vec2 FormationForm::cardCentre(int index) const {
    return m_board->convertToNodeSpace(m_parts.cards[index]->worldBox().centre());
}
