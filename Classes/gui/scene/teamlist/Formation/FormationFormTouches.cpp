// Selecting, dragging and dropping the formation's cards and seats.
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"
#include "Classes/gui/widget/TeammateLook.h"

namespace {

// The cast is unchecked, so these handlers may be bound only to the cards and seats, which are
// DragButtons.
DragButton* buttonOf(BaseObject* sender) {
    return static_cast<DragButton*>(sender);
}

}  // namespace

void FormationForm::onInitAdvItem() {
    for (FormationItem* card : m_parts.cards) card->setClickFrame(false);
}

// Besides taking the frames off, this shuts the empty open seats of a full formation. It never
// reopens one, so calling it again also undoes the reopening that onAdvBtnMoveing does under the
// finger.
void FormationForm::onInitSeatItem() {
    for (FormationSeatItem* seat : m_parts.seats) {
        if (isFull() && !seat->getAdvVisible() && !seat->isLocked()) seat->setShut(true);
        seat->setClickFrame(false);
    }
}

void FormationForm::clearSelection() {
    onInitAdvItem();
    onInitSeatItem();
    m_parts.infoCard->setVisible(false);
}

void FormationForm::onAdvBtnClicked(BaseObject* sender, const TouchArg&) {
    showInfoCard(buttonOf(sender), true);
}

void FormationForm::onSeatBtnClicked(BaseObject* sender, const TouchArg&) {
    showInfoCard(buttonOf(sender), false);
}

// Clearing comes first, since it takes the frame off every card and seat, the tapped one too; the
// button is then left as the only framed one.
void FormationForm::showInfoCard(DragButton* button, bool centred) {
    clearSelection();
    button->setClickFrame(true);
    m_parts.infoCard->setItem(button->m_itemId);
    setAdvItemPosition(button, centred);
    m_parts.infoCard->setVisible(true);
}

// The card hangs to the lower right, and flips where it would leave the window.
void FormationForm::setAdvItemPosition(const DragButton* button, bool centred) {
    const Rect box = button->boundingBoxToScene();
    const Size card = m_parts.infoCard->boundingBoxToScene().size;
    Vec2 point = centred ? box.centre() : Vec2{box.maxX(), box.maxY()};
    // Both flips are decided from the point before it moves. In a window 1000 wide, a seat whose
    // right edge is at 800 and a card 300 wide give 1100, so the point goes to the seat's left
    // edge and the card ends there. For a centred point only the anchor changes.
    const bool toTheLeft = point.x + card.width > winSize().width;
    const bool upwards = point.y - card.height < 0;
    if (!centred && toTheLeft) point.x = box.minX();
    if (!centred && upwards) point.y = box.minY();

    const Vec2 anchor{toTheLeft ? 1.0f : 0.0f, upwards ? 0.0f : 1.0f};
    place(m_parts.infoCard, at(m_board->convertToNodeSpace(point)).anchor(anchor));
}

// Locked and shut seats are found as well, so each caller has to decide what a hit on one means.
FormationSeatItem* FormationForm::onHitSeat(Vec2 point) const {
    for (FormationSeatItem* seat : m_parts.seats) {
        if (seat->boundingBoxToScene().contains(point)) return seat;
    }
    return nullptr;
}

void FormationForm::onAdvBtnFristMove(BaseObject* sender, const TouchArg& arg) {
    DragButton* dragged = buttonOf(sender);
    clearSelection();
    dragged->setClickFrame(true);

    const Teammate* teammate = findTeammate(dragged->m_itemId);
    if (!teammate) return;
    m_dragImg->setPicture(teammate->queryStr("icon"));
    moveDragImg(arg);
    m_dragImg->setVisible(true);
}

void FormationForm::onAdvBtnMoveing(BaseObject* sender, const TouchArg& arg) {
    DragButton* dragged = buttonOf(sender);
    // Each move starts afresh: the seat hovered before loses its frame. So does the dragged button
    // if it is a seat, hence its frame is set again right after.
    onInitSeatItem();
    dragged->setClickFrame(true);
    moveDragImg(arg);

    FormationSeatItem* seat = onHitSeat(arg.touch->getLocation());
    if (!seat) return;
    // A full formation shuts its empty seats, but somebody who is seated may still move to one.
    if (isFull() && dynamic_cast<FormationSeatItem*>(dragged)) seat->setShut(false);
    if (!seat->isLocked()) seat->setClickFrame(true);
}

void FormationForm::moveDragImg(const TouchArg& arg) {
    m_dragImg->setPosition(m_board->convertToNodeSpace(arg.touch->getLocation()));
}

// A newcomer replaces whoever sits on the seat, even in a full formation, because only empty seats
// get shut there. The board is redrawn after a miss too, which ends the drag's display.
void FormationForm::onAdvBtnMoveEnd(BaseObject* sender, const TouchArg& arg) {
    FormationSeatItem* seat = onHitSeat(arg.touch->getLocation());
    if (seat && seat->isShut()) {
        showFullTip();
    } else if (seat && !seat->isLocked()) {
        seat->m_itemId = buttonOf(sender)->m_itemId;
        readSeats();
    }
    update();
    checkLesson();
}

// Dropping on an open seat swaps the two ids, so an empty target simply hands its empty id back. A
// drop on a locked seat changes nothing, while one outside the seats takes the teammate out,
// unless that is the last one.
void FormationForm::onSeattnMoveEnd(BaseObject* sender, const TouchArg& arg) {
    DragButton* source = buttonOf(sender);
    if (FormationSeatItem* seat = onHitSeat(arg.touch->getLocation())) {
        if (FormationSeatItem::isOpenSeat(seat->getSeatNo())) std::swap(source->m_itemId, seat->m_itemId);
    } else if (getAdvCount() == 1) {
        gui::showTipID("team27");
    } else {
        source->m_itemId = thePlayer().m_battleArray->m_emptySeat;
    }
    readSeats();
    update();
    // The lesson asks for the bench's teammate; only with nobody on the bench does a move between seats do.
    if (!isBenchManned()) checkLesson();
}

// The seat widgets hold the result of a drop until this copies it by seat number. It has to run
// before update() and before anything that judges the edited formation.
void FormationForm::readSeats() {
    for (const FormationSeatItem* seat : m_parts.seats) m_formation[seat->getSeatNo()] = seat->m_itemId;
}
