/*
 * Shows the team as cards on the bench and ids on the seats, and works on a copy of the stored
 * formation. readTeam() fetches the seats, the team's ids and the number of open seats, and
 * update() draws the form from these. The exit, team and recruit buttons first call save(), which
 * sends the copy if it differs from the stored one. In that case the form waits for
 * GBE_FORMATION_SET, and onSetFormationCB() does what m_afterSave names; otherwise the button acts
 * at once.
 */
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"

#include <algorithm>

#include "Classes/entity/Team.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"
#include "Classes/gui/widget/TeammateLook.h"

namespace {

constexpr Size kCardPanelSize{944, 576};
constexpr Size kSeatPanelSize{526, 554};
constexpr int kCaptionSize = 24;
constexpr float kDragScale = 1.5f;
/// No level allows more than this many on the seats.
constexpr int kMostSeated = 5;

BattleArray& storedFormation() {
    return *thePlayer().m_battleArray;
}

}  // namespace

bool FormationForm::init() {
    WoodForm::init();
    setTitleImg("team_zhenxingbiaoti.png");
    // Assigns only the frame's share of the parts and leaves the form's own fields alone.
    static_cast<FrameParts&>(m_parts) = frameParts();
    buildBoard();
    buildCardsAndSeats();
    m_dragImg = addImage(m_board, "npc_gun_1.png", unplaced().scaled(kDragScale));
    // The card starts hidden, as no teammate is selected yet; its button clears the selection.
    m_parts.infoCard = layOut<FormationAdvItemLayer>(add<FormationAdvItem>(m_board, unplaced().hidden()));
    m_parts.infoCard->okButton()->bindEvtClick(this, &FormationForm::clearSelection);

    // The sort has to come before readTeam(), which copies the ids in the team's order, and the
    // bench is filled from that copy.
    thePlayer().currentTeam().teamSort();
    readTeam();
    listen(GBE_ADVENTURER_RECRUITED, &FormationForm::onRecurited);
    listen(GBE_FORMATION_SET, &FormationForm::onSetFormationCB);
    return true;
}

void FormationForm::buildBoard() {
    m_parts.cardPanel = addPanel(m_board, "all_di2_", kCornerEdgeAndCentre, kCardPanelSize);
    m_parts.seatPanel = addPanel(m_board, "all_di12_", kCornerEdgeAndCentre, kSeatPanelSize);
    m_parts.recruitBtn =
        addButton(m_board, "team_zhaomuzi.png", {}, this, &FormationForm::onRecruitBtnClicked);
    m_parts.teamBtn = addButton(m_board, "all_duiwuguanli.png", {}, this, &FormationForm::onTeamMgBtnClicked);
    m_parts.captionText = addText(m_board, tr("item91"), {"white_2", kCaptionSize});
    m_parts.countImg = addImage(m_board, "all_smallcao.png");
    m_parts.countText = addText(m_parts.countImg, "", "white_3");
    m_parts.guideImg = addImage(m_board, "team_zhenxingyindao.png");
    m_parts.placesText = addText(m_board, "", {"white_2", kCaptionSize});
}

void FormationForm::buildCardsAndSeats() {
    for (FormationItem*& card : m_parts.cards) {
        card = add<FormationItem>(m_parts.cardPanel);
        bindDragButton(card, &FormationForm::onAdvBtnClicked, &FormationForm::onAdvBtnMoveEnd);
    }
    for (gui::Image*& line : m_parts.gridLines) line = addImage(m_parts.seatPanel, "team_zhenxingxian.png");
    int no = 0;
    for (FormationSeatItem*& seat : m_parts.seats) {
        seat = add<FormationSeatItem>(m_parts.seatPanel);
        // The number is the seat's index in m_formation, by which updateSeats() finds its id. It
        // has to follow the order of the stored seats.
        seat->setSeatNo(no++);
        bindDragButton(seat, &FormationForm::onSeatBtnClicked, &FormationForm::onSeattnMoveEnd);
    }
}

// Cards and seats differ in what a click and a drop do, but share the handlers for the drag
// itself.
void FormationForm::bindDragButton(DragButton* button, TouchHandler onClick, TouchHandler onDrop) {
    button->bindEvtClick(this, onClick);
    button->bindEvtMoveEnd(this, onDrop);
    button->bindEvtTouchMoved(this, &FormationForm::onAdvBtnMoveing);
    button->bindEvtTouchFirstMoved(this, &FormationForm::onAdvBtnFristMove);
}

void FormationForm::readTeam() {
    // A copy: changes to it stay in the form until save() sends them, and getSenderStr() finds
    // them by comparing it with the stored seats.
    m_formation = storedFormation().m_seats;
    m_teamIds.clear();
    for (const Teammate* teammate : thePlayer().currentTeam().teammates()) {
        m_teamIds.push_back(teammate->queryStr("pID"));
    }
    m_parts.countText->setText(teamCountText());
    m_openSeatCount = storedFormation().getAdvCurLimit();
}

void FormationForm::entry() {
    WoodForm::entry();
    startLesson();
}

void FormationForm::onActive(void*) {
    // Without the limit the button is left as it is.
    if (thePlayer().getIsLimit()) m_parts.teamBtn->setEnable(!isFeatureClosed("team"));
}

bool FormationForm::isInFormation(const std::string& id) const {
    return std::ranges::find(m_formation, id) != m_formation.end();
}

// Counts the seats that do not hold the empty mark: nine seats with six empty ones give 3.
int FormationForm::getAdvCount() const {
    const auto empty = std::ranges::count(m_formation, storedFormation().m_emptySeat);
    return static_cast<int>(std::ssize(m_formation) - empty);
}

// Drawing

void FormationForm::update() {
    m_dragImg->setVisible(false);
    updateCards();
    updateSeats();
    m_parts.placesText->setText(placesCaption());
}

void FormationForm::updateCards() {
    // The cards are cleared first, because the bench may have become shorter and its last cards
    // would otherwise keep their old teammate.
    for (FormationItem* card : m_parts.cards) {
        card->setAdvImgVisible(false);
        card->setLive(false);
        card->setClickFrame(false);
    }
    std::vector<std::string> benched;
    for (int i = 0; i < kCardCount && i < std::ssize(m_teamIds); ++i) {
        // Only teammates without a seat go on the bench. They take the cards from the first one
        // on, without gaps, so a card's index is not the teammate's index in m_teamIds.
        if (!isInFormation(m_teamIds[i])) benched.push_back(m_teamIds[i]);
    }
    // This has to happen before the cards are filled, since the place in this list decides the
    // card.
    orderBenchForLesson(benched);
    for (std::size_t i = 0; i < benched.size(); ++i) {
        m_parts.cards[i]->setLive(true);
        m_parts.cards[i]->setAdvImg(benched[i]);
    }
}

void FormationForm::updateSeats() {
    for (FormationSeatItem* seat : m_parts.seats) {
        const std::string& id = m_formation[seat->getSeatNo()];
        const bool taken = id != storedFormation().m_emptySeat;
        seat->setClickFrame(false);
        seat->setAdvItem(id, taken);
        // A free seat that the level has opened is shut once the allowed number is seated. Taken
        // and locked seats are not marked so.
        seat->setShut(!taken && !seat->isLocked() && isFull());
    }
}

// There are three cases. With 3 places open and 2 seated, the caption tells of 1 more. With all 5
// seated it says so, as no level adds a place. With 3 of 3 seated it names the level that opens
// the fourth.
std::string FormationForm::placesCaption() const {
    if (!isFull()) return gui::getMessageString(tr("team8"), tag1(m_openSeatCount - getAdvCount()));
    if (m_openSeatCount == kMostSeated) return gui::getMessageString(tr("team9"), tag1(kMostSeated));

    const int oneMore = m_openSeatCount + 1;
    FontStyleMap values = tag1(storedFormation().getLimitLv(oneMore));
    values["*tag2*"] = {std::to_string(oneMore), "green_1"};
    return gui::getMessageString(tr("team7"), values);
}

// At the highest limit the tip has no number; below it, the tip names the present limit.
void FormationForm::showFullTip() const {
    if (m_openSeatCount == kMostSeated) return gui::showTipID("team36");
    gui::showTipID("team26", tag1(m_openSeatCount));
}

// Leaving

std::string FormationForm::getSenderStr() const {
    // The empty text stands for "nothing changed", and save() relies on that.
    if (m_formation == storedFormation().m_seats) return "";
    std::string joined;
    // The ids are joined in seat order, empty marks included, so that the position in the text
    // tells the seat: a, b and c give "a,b,c".
    for (const std::string& id : m_formation) joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

// True means that a change was sent and that the caller has to leave the rest to
// onSetFormationCB(). False means that there was nothing to send and the caller goes on itself.
bool FormationForm::save(AfterSave next) {
    const std::string formation = getSenderStr();
    if (formation.empty()) return false;
    // Set before the sending, so that the reply finds the right next step however soon it comes.
    m_afterSave = next;
    storedFormation().setFormation(formation);
    return true;
}

void FormationForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    // With a change under way the form stays open; the reply ends the lesson and closes it.
    if (save(AfterSave::Close)) return;
    endLesson();
    WoodForm::onExitBtnClicked(sender, arg);
}

void FormationForm::onTeamMgBtnClicked() {
    if (save(AfterSave::OpenTeam)) return;
    ui().showTeamForm();
    Exit();
}

void FormationForm::onRecruitBtnClicked() {
    if (!save(AfterSave::OpenPub)) openPub();
}

// The form stays open while the player is in the pub, so the selection is cleared rather than left
// for the return.
void FormationForm::openPub() {
    clearSelection();
    ui().showPubForm();
}

void FormationForm::onSetFormationCB() {
    // The pub is the one case that keeps the form. The other two close it, and for the team the
    // new form is opened before this one goes.
    if (m_afterSave == AfterSave::OpenPub) return openPub();
    if (m_afterSave == AfterSave::OpenTeam) ui().showTeamForm();
    endLesson();
    Exit();
}

// Reading the team again also replaces the working copy with the stored seats, so a move not yet
// saved would be lost here. The recruit button therefore has to save before the pub opens.
void FormationForm::onRecurited() {
    readTeam();
    update();
}
