/*
 * Lists the player's team in pages of rows, from which a teammate can be looked up, dismissed or
 * moved in and out. A click passes the request to the team, and the list changes later, when the
 * matching game event arrives. Rows with a teammate stand in front and blank ones behind; adding,
 * removing and sorting all rely on that order and keep it. The board slides in before the team's
 * training is caught up, and slides out before the form is disposed of.
 */
#include "Classes/gui/scene/teamlist/TeamForm.h"

#include <algorithm>

#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace {

constexpr Size kBoardSize{960, 646};
constexpr Size kListSize{930, 550};
constexpr int kColumns = 2;
constexpr int kRows = 4;
constexpr int kRowGap = -2;
constexpr Vec2 kPageMarkOffset{-2, -32};

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideOutRate = 0.2f;
// Added to the board's height on the way out, so that it travels further than it came: 746 instead
// of 646 at a scale of 1.
constexpr float kSlideOutExtra = 100;

Team& team() {
    return thePlayer().currentTeam();
}

void showTipAbout(const char* messageID, const Teammate& teammate) {
    gui::showTipID(messageID, tag1(teammate.queryStr("name"), qualityLook(teammate, "color")));
}

}  // namespace

// Both rows must hold a teammate, since the persons are dereferenced unchecked.
bool TeamIntoOrOutSort(const TeamItem* a, const TeamItem* b) {
    return TeamSorter{"level", "exp"}(*a->getPerson(), *b->getPerson());
}

bool TeamForm::init() {
    Form::init();
    auto* board = m_parts.board = addPanel(this, "all_di0_s", kAllPieces, kBoardSize, unplaced().z(1));
    m_parts.listPanel = addPanel(board, "all_di1_", kCornerEdgeAndCentre, kListSize, unplaced().z(2));
    m_parts.exitBtn =
        addButton(board, "all_guanbianniu.png", unplaced().z(3), this, &TeamForm::onTeamExitClicked);
    m_parts.titleImg = addImage(board, "team_chuzhanbiaoti.png", unplaced().z(4));
    m_parts.captionText = addText(board, tr("item91"), "white_2", unplaced().z(5));
    m_parts.countImg = add<TextImage>(board, unplaced().z(6), "all_smallcao.png");
    m_parts.pageView = add<gui::PageView>(board, unplaced().z(8), "all_huadong1_1.png", kColumns, kRows,
                                          kListSize.width, kListSize.height, 0, kRowGap);
    m_parts.pageView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_parts.pageView->clickTarget = false;
    // The rows need the page view and the count image, so this follows the building of the parts.
    showTeamUI();

    listen(GBE_ADVENTURER_RECRUITED, &TeamForm::onRecurited);
    listen(GBE_TEAMMATE_JOINED_TEAM, &TeamForm::onTeamInto);
    listen(GBE_TEAMMATE_LEFT_TEAM, &TeamForm::onTeamOut);
    listen(GBE_INVITATION_USED, &TeamForm::onRecurited);
    listen(GBE_TEAMMATE_FIRED, &TeamForm::onFire);
    return true;
}

// Coming and going

void TeamForm::secDownAction() {
    // The move is relative, so the board has to start one scaled height above its resting place.
    // At a scale of 1.5 that is 646 * 1.5 = 969.
    auto* drop = act::moveBy(kSlideSeconds, {0, -kBoardSize.height * windowFitScale()});
    m_parts.board->runAction(act::sequence(drop, act::call({this, &TeamForm::entry})));
}

void TeamForm::secUpAction() {
    auto* rise = act::moveBy(kSlideSeconds, {0, kBoardSize.height * windowFitScale() + kSlideOutExtra});
    m_parts.board->runAction(
        act::sequence(act::easeIn(rise, kSlideOutRate), act::call({this, &TeamForm::Exit})));
}

void TeamForm::entry() {
    team().catchUpTraining();
}

void TeamForm::Exit() {
    dispose();
}

void TeamForm::onTeamExitClicked() {
    secUpAction();
}

// The rows

void TeamForm::showTeamUI() {
    std::vector<TeamItem*> rows;
    // Blank rows then fill the list up to the first rank's limit: 5 teammates with a limit of 12
    // leave 7 blanks. Sorting waits until setItems(), as it works on the page view's own items.
    for (Teammate* teammate : team().teammates()) fillRow(rows.emplace_back(makeRow()), teammate);
    while (std::ssize(rows) < team().m_rank1MaxCount) rows.push_back(makeRow());

    m_parts.pageView->setItems(rows);
    m_parts.pageView->m_flagOffset = kPageMarkOffset;
    m_parts.pageView->showPageFlag(true);
    sortRows();
    refresh();
}

// A row without a person is a blank one; it gets no handlers until fillRow() gives it a teammate.
TeamItem* TeamForm::makeRow() const {
    auto* row = createInst<TeamItem>(getRoot(), "team_shuxinglan.png");
    row->m_bShadeMode = true;
    return row;
}

void TeamForm::fillRow(TeamItem* row, Teammate* teammate) {
    row->setPerson(teammate);
    row->bindEvtClick(this, &TeamForm::onTeamItemClicked);
    row->bindEvtTeamOutOrStayButtonClick(this, &TeamForm::onTeamOutOrStayClick);
    row->bindEvtFireButtonClick(this, &TeamForm::onFireClick);
}

void TeamForm::addTeammate(Teammate* teammate) {
    // As the blanks stand behind, the number of filled rows is also the index of the first blank:
    // with 3 filled, the newcomer goes to index 3. When there is no such row, the teammate is left
    // out of the list.
    const int firstEmpty = static_cast<int>(filledRows().size());
    if (auto* row = m_parts.pageView->itemAt<TeamItem>(firstEmpty)) fillRow(row, teammate);
}

// A blank row at the end replaces the removed one, so the number of rows stays the same and the
// filled ones close up.
void TeamForm::removeRow(TeamItem* row) {
    m_parts.pageView->removeItem(row);
    m_parts.pageView->addItem(makeRow());
}

// The result is a separate list, so callers may remove rows from the page view while they loop
// over it.
std::vector<TeamItem*> TeamForm::filledRows() const {
    std::vector<TeamItem*> rows = m_parts.pageView->itemsAs<TeamItem>();
    std::erase_if(rows, [](const TeamItem* row) { return !row->getPerson(); });
    return rows;
}

void TeamForm::sortRows() {
    const auto inOrder = [](gui::Widget* a, gui::Widget* b) {
        return TeamIntoOrOutSort(static_cast<TeamItem*>(a), static_cast<TeamItem*>(b));
    };
    // The range stops before the blanks, whose missing persons the comparison could not read.
    if (const int count = static_cast<int>(filledRows().size())) m_parts.pageView->sort(inOrder, 0, count);
}

void TeamForm::refresh() {
    m_parts.countImg->setText(teamCountText());
    for (TeamItem* row : filledRows()) row->IsAction();
}

// What the rows ask for

void TeamForm::onTeamItemClicked(BaseObject* sender, const vek::EventArg&) {
    Teammate* teammate = static_cast<TeamItem*>(sender)->getPerson();
    // The form closes at once, without the slide, and only if the teammate's own form did open.
    if (teammate && ui().showTeammateInfoForm(teammate)) Exit();
}

// The row is remembered because onFire() receives no word of who was dismissed.
void TeamForm::onFireClick(BaseObject* sender, const UIEventTeamFireArg& arg) {
    m_clickedItem = static_cast<TeamItem*>(sender);
    team().fireTeammate(arg.teammateID);
}

void TeamForm::onTeamOutOrStayClick(BaseObject*, const UIEventTeamItemSsArg& arg) {
    team().setRank(arg.teammateID, arg.rankType);
}

// What the server answers. Other screens also move teammates in and out, so the team says who it was.

void TeamForm::onFire() {
    TeamItem* row = std::exchange(m_clickedItem, nullptr);
    if (!row) return;
    gui::showTipID("team17");
    team().removeTeammate(row->getPerson()->queryStr("pID"));
    removeRow(row);
    refresh();
}

// The event names nobody to this handler, so every filled row is checked and those whose teammate
// is no longer in the team go. Several departures are thus handled in one pass.
void TeamForm::onTeamOut() {
    for (TeamItem* row : filledRows()) {
        if (row->getPerson()->isInTeam()) continue;
        showTipAbout("team03", *row->getPerson());
        removeRow(row);
    }
    refresh();
}

// The reverse of onTeamOut(): each teammate without a row gets one, matched by pointer. Newcomers
// land behind the filled rows, so the list is sorted once after the last of them.
void TeamForm::onTeamInto() {
    const std::vector<TeamItem*> rows = filledRows();
    for (Teammate* teammate : team().teammates()) {
        if (std::ranges::find(rows, teammate, &TeamItem::getPerson) != rows.end()) continue;
        showTipAbout("team05", *teammate);
        addTeammate(teammate);
    }
    sortRows();
    refresh();
}

// This serves two events, and the argument may hold no teammate; the count and the rows' figures
// are then still brought up to date. A recruit who is not in the team gets no row.
void TeamForm::onRecurited(const GBEventArg& arg) {
    if (Teammate* recruit = arg.as<Teammate*>(); recruit && recruit->isInTeam()) addTeammate(recruit);
    refresh();
    for (TeamItem* row : filledRows()) row->refreshFValue();
}
