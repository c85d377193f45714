/*
 * Runs the form's two modes from one class: the mode fixed at construction decides which grid init
 * builds at the right and which kind of ship page at the left, and the other grid's pointer stays
 * null for good. A click on a grid cell stores it in m_selectedCell and opens the shared detail
 * panel beside it; turning a page at either side closes that panel again. Changes go out as
 * requests, and the listeners set up in the constructor redraw when the replies arrive. m_ship
 * follows the ship page on view, so a switch of mode reopens at the same ship. The tutorial is
 * threaded through the same clicks as a chain of step numbers.
 */
#include "Classes/gui/scene/shipyard/ShipBagForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/shipyard/ShipCabinPanel.h"
#include "Classes/gui/scene/shipyard/ShipEquipPanel.h"
#include "Classes/gui/scene/shipyard/ShipItemCell.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/GoldBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kLeftBackSize{944, 576};
constexpr Size kRightBackSize{468, 554};
constexpr Size kPagesSize{450, 530};
constexpr Vec2 kPagesPlace{245, 326};
constexpr int kPageGapX = 5;
constexpr int kPageGapY = 1;
constexpr int kFootSize = 24;
// Used to round the number of sailor cells up to whole pages, so it has to agree with the columns
// and rows that createSailorCells hands to the page view.
constexpr int kSailorCellsPerPage = 16;

// Where the detail panel opens beside a cell of the grid, by the cell's place against the grid's middle.
constexpr float kLeftOfCentre = 80;
// These two are added to the cell's x: the larger one for cells more than kLeftOfCentre left of
// the grid's middle, the smaller one for the rest.
constexpr float kFarRight = 480;
constexpr float kNearRight = 146;
constexpr float kAboveLow = 10;
constexpr float kBelowHigh = 280;

// Tutorial
constexpr int kStepPointCell = 184;
constexpr int kStepTapCell = 185;
constexpr int kStepPutOn = 186;
// pointAtExit stores the step it is given plus one, so this must stay kStepPutOn + 1, just as
// kStepSeated must stay kStepSeat + 1.
constexpr int kStepClose = 187;
constexpr int kStepPointUpgrade = 203;
constexpr int kStepSailorStory = 208;
constexpr int kStepPointSailor = 209;
constexpr int kStepTapSailor = 210;
constexpr int kStepSeat = 211;
constexpr int kStepSeated = 212;
/// The piece that the cannon's lesson has the player mount, bought at the merchant.
constexpr char kLessonGun[] = "shipeq_cannon_02";

Dock& dock() {
    return thePlayer().currentDock();
}

// A ship that is not in the list, or a null one, gives 0, so the form then opens on the first page
// instead of failing.
int indexOf(const std::vector<std::unique_ptr<Ship>>& ships, const Ship* ship) {
    for (int i = 0; i < std::ssize(ships); ++i) {
        if (ships[i].get() == ship) return i;
    }
    return 0;
}

}  // namespace

// Anything but BAGTYPE_EQUIP counts as the sailor mode, so the rest of the class has only two
// cases to tell apart.
ShipBagForm::ShipBagForm(gui::Root* root, BAGTYPE type, Ship* ship)
    : WoodForm(root), m_bagType(type == BAGTYPE_EQUIP ? BAGTYPE_EQUIP : BAGTYPE_SAILOR), m_ship(ship) {
    // These replies are listened for in both modes, which is why the handlers that touch the
    // equipment grid test it for null first. The two quick-fit replies are added later, each by
    // the init function of its own mode.
    listen(GBE_SAILOR_DISPATCHED, &ShipBagForm::onDispatchSuccess);
    listen(GBE_BAG_CELLS_ADDED, &ShipBagForm::AddCellsCB);
    listen(GBE_SHIP_EQUIP_PUT_ON, &ShipBagForm::onPutonEquipSuccess);
    listen(GBE_SHIP_EQUIP_TAKEN_OFF, &ShipBagForm::onTakeoffEquipSuccess);
    listen(GBE_ITEM_SOLD, &ShipBagForm::sellShipEquipCB);
    listen(GBE_BAG_ARRANGED, &ShipBagForm::ArrangeShipbagSuccess);
    listen(GBE_CABIN_OPENED, &ShipBagForm::onOpenCabinSucc);
    // A pushed ship list rebuilds the ships' pieces, which the cells of every page show, not only the page
    // on view.
    listen(GBE_SHIPYARD_REFRESH, [this] {
        // The pages do not exist until init has built them, and the listener is in place before
        // that.
        if (m_shipPages) {
            for (ShipPanel* panel : m_shipPages->itemsAs<ShipPanel>()) panel->setShipInfo(panel->ship());
        }
        update();
    });
}

bool ShipBagForm::init() {
    if (!WoodForm::init()) return false;
    const bool equipment = m_bagType == BAGTYPE_EQUIP;
    setTitleImg(equipment ? "shipyard_czpeizhi.png" : "shipyard_peizhi.png");
    const Size board = m_board->getContentSize();
    // Turns fractions of the board into whole coordinates, cutting the remainder off: on a board
    // 1001 wide, 0.5 gives 500.
    const auto onBoard = [board](float x, float y) {
        return at(static_cast<int>(board.width * x), static_cast<int>(board.height * y));
    };
    addPanel(m_board, "all_di2_", kCornerEdgeAndCentre, kLeftBackSize, onBoard(0.5f, 0.46f));
    m_shipPages = add<gui::PageView>(m_board, at(kPagesPlace).z(1), "all_dangqianye1.png", 1, 1,
                                     kPagesSize.width, kPagesSize.height, kPageGapX, kPageGapY);
    m_shipPages->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_shipPages->m_bAlwaysFire = true;
    m_shipPages->bindEvtChangePage(this, &ShipBagForm::onChangePage);
    addButton(m_board, "shipyard_yijianxiexia.png", onBoard(0.37f, 0.08f).z(4), this,
              &ShipBagForm::onQuickTakeoffEquip);
    auto* countBack = addImage(m_board, "all_smallcao.png", onBoard(0.68f, 0.1f).z(3));
    m_countLabel = addText(countBack, "0/12", {"white_2", kFootSize}, centreOf(countBack).z(1));
    m_countCaption = addText(m_board, tr("package2"), {"white_2", kFootSize}, onBoard(0.57f, 0.1f).z(3));
    m_detailPanel = add<PanelItem>(m_board, unplaced().z(5).hidden());
    m_rightBack =
        addPanel(m_board, "all_di4_", kCornerEdgeAndCentre, kRightBackSize,
                 at(static_cast<int>(board.width * 0.74f), static_cast<int>(board.height * 0.5f - 25)).z(1));
    // Just one of the two grids is made. Later code uses the null pointer of the other as its test
    // for the mode.
    if (equipment) {
        m_equipGrid = add<BagGrid>(m_rightBack, centreOf(m_rightBack).z(2), SHIP_BAG);
        // The cells must be built before the loop below, or there would be nothing to bind the
        // click to.
        m_equipGrid->buildCells();
        for (EquipBar* cell : m_equipGrid->cells()) cell->bindEvtClick(this, &ShipBagForm::onGirdClicked);
        m_equipGrid->bindEvtChangePage(this, &ShipBagForm::onMovePage);
    } else {
        createSailorCells();
    }
    m_detailPanel->bindEvtEquipTakeoff(this, &ShipBagForm::onUpdataTakeoffEquip);
    m_detailPanel->bindEvtEquipPuton(this, &ShipBagForm::onUpdataPutonEquip);
    // This comes last because both functions fill the grid, set the caption and use the detail
    // panel made above.
    equipment ? initEquipBag() : initTeammateBag();
    return true;
}

void ShipBagForm::createSailorCells() {
    const int crew = static_cast<int>(thePlayer().currentTeam().teammates().size());
    // The division rounds down and one page is added, so at least one cell is left over: a crew of
    // 0 or 15 gets 16 cells, a crew of 16 or 20 gets 32. The number is fixed here; updateTeammate
    // fills these cells and adds none.
    const int cells = kSailorCellsPerPage * (crew / kSailorCellsPerPage + 1);
    m_sailorGrid =
        add<gui::PageView>(m_rightBack, centreOf(m_rightBack).z(2), "all_huadong2_1.png", BagGrid::kColumns,
                           BagGrid::kRows, BagGrid::kSize.width, BagGrid::kSize.height, 3, 1);
    m_sailorGrid->setDarkFlag("all_huadong2_2.png");
    m_sailorGrid->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_sailorGrid->m_bAlwaysFire = true;
    m_sailorGrid->bindEvtChangePage(this, &ShipBagForm::onMovePage);
    for (int i = 0; i < cells; ++i) {
        auto* cell = createInst<ShipItemCell>(getRoot(), CELLSTATE_BAG_OPEN);
        cell->m_index = i;
        cell->bindEvtClick(this, &ShipBagForm::onSailorCellClicked);
        m_sailorCells.push_back(cell);
    }
    m_sailorGrid->setItems(m_sailorCells);
    m_sailorGrid->showPageFlag(true);
}

void ShipBagForm::initEquipBag() {
    const Vec2 title = m_titleImg->getPosition();
    const float titleWidth = m_titleImg->getContentSize().width;
    auto* gold = add<gui::GoldBar>(m_board, at(title.x + 2 * titleWidth - 30, title.y - 4).z(2));
    m_upgradeButton = addButton(m_board, "shipyard_shipqianghua.png", rightOf(gold, 15).z(2), this,
                                &ShipBagForm::onShowEquipUpgradeForm);
    addButton(m_board, "shipyard_cypeizhi.png", rightOf(m_upgradeButton, 20).z(2), this,
              &ShipBagForm::onShowTeammateBagForm);
    const Size board = m_board->getContentSize();
    addButton(m_board, "team_zhengli.png",
              at(static_cast<int>(board.width * 0.88f), static_cast<int>(board.height * 0.1f)).z(3), this,
              &ShipBagForm::onArrangeBtnClicked);
    addButton(m_board, "shipyard_yijianzhuangbei.png",
              at(static_cast<int>(board.width * 0.12f), static_cast<int>(board.height * 0.08f)).z(4), this,
              &ShipBagForm::onQuickPutonEquip);
    // Bound only in this mode; initTeammateBag leaves the button without a handler from this form.
    m_detailPanel->m_smithBtn->bindEvtClick(this, &ShipBagForm::onShowUpgradeByEquip);
    m_countCaption->setText(tr("package2"));
    listen(GBE_QUICK_EQUIP_DONE, &ShipBagForm::onQuickEquipSucc);
    buildPages(true);
    update();
}

void ShipBagForm::initTeammateBag() {
    const Vec2 title = m_titleImg->getPosition();
    const float titleWidth = m_titleImg->getContentSize().width;
    m_upgradeButton =
        addButton(m_board, "shipyard_shipqianghua.png", at(title.x + 2 * titleWidth - 50, title.y - 4).z(2),
                  this, &ShipBagForm::onShowEquipUpgradeForm);
    addButton(m_board, "shipyard_equip.png", rightOf(m_upgradeButton, 20).z(2), this,
              &ShipBagForm::onShowEquipBagForm);
    m_countCaption->setText(tr("package3"));
    const Size board = m_board->getContentSize();
    addButton(m_board, "shipyard_yijianpeizhi.png",
              at(static_cast<int>(board.width * 0.12f), static_cast<int>(board.height * 0.08f)).z(4), this,
              &ShipBagForm::onQuickChange);
    listen(GBE_QUICK_CHANGE_DONE, &ShipBagForm::onQuickChangeSucc);
    buildPages(false);
    update();
}

void ShipBagForm::buildPages(bool equipment) {
    std::vector<gui::Widget*> pages;
    for (const auto& each : dock().m_ships) {
        // Both branches of the conditional need one common type, and the two panel classes are
        // siblings, so one side is cast to the base.
        ShipPanel* panel = equipment ? static_cast<ShipPanel*>(createInst<ShipEquipPanel>(getRoot()))
                                     : createInst<ShipCabinPanel>(getRoot());
        panel->setShipInfo(each.get());
        panel->owner = this;
        pages.push_back(panel);
    }
    m_shipPages->setItems(pages);
    // The order of the pages is that of m_ships, so the index of the ship in the dock is also its
    // page number.
    m_shipPages->gotoPage(indexOf(dock().m_ships, m_ship));
}

// Null before init has made the page view, so callers have to test the result.
ShipPanel* ShipBagForm::currentPanel() const {
    return m_shipPages ? m_shipPages->itemAt<ShipPanel>(m_shipPages->getCurPage()) : nullptr;
}

// Ships are compared by address, not by id, so the pointer must be the one that the page itself
// holds.
ShipPanel* ShipBagForm::panelOf(const Ship* ship) const {
    if (!m_shipPages) return nullptr;
    for (ShipPanel* panel : m_shipPages->itemsAs<ShipPanel>()) {
        if (panel->ship() == ship) return panel;
    }
    return nullptr;
}

// Filling the grid

void ShipBagForm::update() {
    m_bagType == BAGTYPE_SAILOR ? updateTeammate() : updateEquipBag();
}

void ShipBagForm::updateEquipBag() {
    if (!m_equipGrid) return;
    const std::vector<Item*> pieces = thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP);
    m_equipGrid->fill(pieces);
    // The total is the number of cells the player has opened, the other number the pieces now in
    // the bag.
    setGirdsNumText(thePlayer().m_warehouse->m_shipCellCount, static_cast<int>(pieces.size()));
}

void ShipBagForm::updateTeammate() {
    // All cells are emptied first, since fewer sailors may be free than last time and the cells at
    // the end would go on showing those who have left.
    for (ShipItemCell* cell : m_sailorCells) cell->setShipTeammateInfo(nullptr);
    int placed = 0;
    for (Teammate* teammate : thePlayer().currentTeam().teammates()) {
        // A seated sailor is skipped without moving `placed` on, so the free ones stand without
        // gaps. With a crew of 5, of whom 2 are seated, cells 0 to 2 are filled and the label
        // reads 3/16.
        if (teammate->m_inCabin) continue;
        // The cells were counted when the form was built; a crew that has grown past them since is
        // cut off here instead of running over the end.
        if (placed == std::ssize(m_sailorCells)) break;
        m_sailorCells[placed++]->setShipTeammateInfo(teammate);
    }
    m_teammateCount = placed;
    setGirdsNumText(static_cast<int>(m_sailorCells.size()), placed);
}

void ShipBagForm::setGirdsNumText(int total, int used) {
    // The label puts the used number first, the reverse of the parameters.
    m_countLabel->setText(std::to_string(used) + "/" + std::to_string(total));
}

// Clicks on the grid

void ShipBagForm::hideSelection() {
    // The selected cell can be of either class, or gone, so both casts are tried and a failed one
    // does nothing. m_selectedCell itself is kept: only the panel and the highlight go.
    m_detailPanel->setVisible(false);
    if (auto* cell = dynamic_cast<ShipItemCell*>(m_selectedCell.get())) cell->select(false);
    if (auto* cell = dynamic_cast<EquipBar*>(m_selectedCell.get())) cell->setSelect(false);
}

void ShipBagForm::onGirdClicked(BaseObject* sender, const vek::EventArg&) {
    auto* cell = dynamic_cast<EquipBar*>(sender);
    if (!cell) return;
    hideSelection();
    m_selectedCell = cell;
    const int k = cell->m_index;
    // hideSelection has cleared the cell clicked last, which may belong to a ship page; this also
    // clears the grid cell shown last when it is another one.
    if (EquipBar* shown = m_equipGrid->cell(m_shownIndex); shown && m_shownIndex != k && shown != cell) {
        shown->setSelect(false);
    }
    // A locked cell offers to open the cells up to this one. It returns before m_shownIndex is
    // set, so that index keeps naming the last open cell clicked.
    if (cell->isLocked()) return m_equipGrid->offerCellsUpTo(k);
    m_shownIndex = k;
    const Item* piece = cell->getItem();
    // An empty cell leaves the panel closed, though it has already become the selected cell.
    if (!piece) return;
    m_detailPanel->setItemInfo(piece, SPACE_SHIP_BAG, PanelItem::MODE_NONE, 0);
    cell->setSelect(true);
    showPanelBeside(cell);
    // The lesson moves on only after the panel is open, because its next bubble explains the
    // panel's put-on button.
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepTapCell)) onNewbieTask();
}

void ShipBagForm::onSailorCellClicked(BaseObject* sender, const vek::EventArg&) {
    auto* cell = dynamic_cast<ShipItemCell*>(sender);
    if (!cell) return;
    hideSelection();
    m_selectedCell = cell;
    m_shownIndex = cell->m_index;
    Teammate* sailor = cell->teammate();
    // An empty cell is remembered as selected but opens no panel, as in the equipment grid.
    if (!sailor) return;
    m_detailPanel->setTeammateInfo(sailor, SPACE_SHIP_BAG);
    cell->select(true);
    showPanelBeside(cell);
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepTapSailor)) onNewbieTask();
}

void ShipBagForm::showPanelBeside(gui::Widget* cell) {
    m_detailPanel->setVisible(true);
    // A cell's position is relative to its own parent, so it goes through world space into that of
    // m_rightBack, where the grid's position is also given and the two can be compared.
    const Vec2 p =
        m_rightBack->convertToNodeSpace(cell->getParent()->convertToWorldSpace(cell->getPosition()));
    const Vec2 grid = (m_equipGrid ? static_cast<gui::Widget*>(m_equipGrid) : m_sailorGrid)->getPosition();
    if (p.y == grid.y) return;
    // With the grid's middle at x 234 the border is 154: a cell at 100 puts the panel at 580, a
    // cell at 200 puts it at 346. The panel is a child of m_board while p is measured in
    // m_rightBack, so the offsets also carry the shift between the two; moving either means tuning
    // them again.
    const float x = p.x + (p.x < grid.x - kLeftOfCentre ? kFarRight : kNearRight);
    // A cell in the lower half has the panel rise from just above its own height, one in the upper
    // half has it start far lower: around a middle of 277, y 100 gives 110 and y 400 gives 120.
    const Vec2 corner =
        p.y < grid.y ? Vec2{x, p.y + kAboveLow} : Vec2{std::trunc(x), std::trunc(p.y - kBelowHigh)};
    // With the anchor at zero the position set next is the panel's lower left corner, which is
    // what `corner` was worked out for.
    m_detailPanel->setAnchorPoint({0, 0});
    m_detailPanel->setPosition(corner);
}

void ShipBagForm::onMovePage(BaseObject*, const gui::ChangePageEventArg& arg) {
    // The panel would otherwise stay open beside a cell that has been swiped out of view.
    hideSelection();
    // The equipment grid swipes round by itself.
    if (m_sailorGrid) m_sailorGrid->wrapPastEnds(arg);
}

void ShipBagForm::onChangePage(BaseObject*, const gui::ChangePageEventArg& arg) {
    hideSelection();
    // A finger that held a button of the hidden panel while the pages turned lifts on it still: it would
    // take a piece of the last page off the ship of this one.
    m_selectedCell = nullptr;
    m_shipPages->wrapPastEnds(arg);
    // Read after the wrap, so that m_ship names the page finally shown. switchTo hands this ship
    // on to the next form.
    if (ShipPanel* panel = currentPanel()) m_ship = panel->ship();
}

void ShipBagForm::AddCellsCB() {
    if (!m_equipGrid) return;
    m_equipGrid->settleOffer();
    // Only the label is redrawn here; opening cells changes the total but not what the bag holds.
    setGirdsNumText(thePlayer().m_warehouse->m_shipCellCount, thePlayer().m_kitbag->getShipBagGridCount());
}

void ShipBagForm::onArrangeBtnClicked() {
    // The pieces are about to change places, so the panel is closed now; the grid is refilled when
    // the reply reaches ArrangeShipbagSuccess.
    m_detailPanel->setVisible(false);
    thePlayer().m_kitbag->ArrangeKitbag(SHIP_BAG);
}

void ShipBagForm::ArrangeShipbagSuccess() {
    if (!m_equipGrid) return;
    m_equipGrid->movetoFirstPage();
    updateEquipBag();
}

// Switching and leaving

void ShipBagForm::onShowEquipBagForm(BaseObject*, const vek::EventArg& arg) {
    switchTo(BAGTYPE_EQUIP, arg);
}

void ShipBagForm::onShowTeammateBagForm(BaseObject*, const vek::EventArg& arg) {
    switchTo(BAGTYPE_SAILOR, arg);
}

void ShipBagForm::switchTo(BAGTYPE type, const vek::EventArg& arg) {
    // The new form takes m_ship from this one, so it is opened first and dispose comes last, with
    // no member used after it.
    ui().showShipBagForm(type, m_ship);
    arg.handled = true;
    dispose();
}

// The steps caught below are 187, 204 and 212, the values that pointAtExit stores for 186, 203 and
// 211. At any other step, or for a player past the tutorial, the normal exit runs.
void ShipBagForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    // The ways out that the lessons point at lead home.
    if (thePlayer().getIsNewbie() && tutorial::isAt({kStepClose, kStepPointUpgrade + 1, kStepSeated})) {
        arg.handled = true;
        m_guide.close();
        desktop().popToRoot();
        return;
    }
    WoodForm::onExitBtnClicked(sender, arg);
}

void ShipBagForm::entry() {
    WoodForm::entry();
    // These are the steps at which a lesson starts as the form opens; the steps in between are
    // driven by clicks and by onActive.
    if (thePlayer().getIsNewbie() && tutorial::isAt({kStepPointCell, kStepPointUpgrade, kStepSailorStory})) {
        onNewbieTask();
    }
}

void ShipBagForm::onActive(void*) {
    // The sailor story sets this step just before it plays its dialogue, so the lesson goes on
    // when the form next becomes active.
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepPointSailor)) onNewbieTask();
}

EquipBar* ShipBagForm::lessonPiece() const {
    const std::vector<EquipBar*>& cells = m_equipGrid->cells();
    // The end of the search is the first page, or the last cell when there are fewer than a page.
    // A failed search returns this iterator, so results are compared with `shown` and not with
    // cells.end().
    const auto shown = cells.begin() + std::min<std::ptrdiff_t>(std::ssize(cells), BagGrid::kCellsPerPage);
    const auto gun = std::find_if(cells.begin(), shown, [](const EquipBar* cell) {
        return cell->getItem() && cell->getItem()->queryStr("resID") == kLessonGun;
    });
    if (gun != shown) return *gun;
    // Without the cannon the lesson mounts another piece, one that the ship has an open place for: a hand
    // on any other would wait on a button that only says so.
    const auto* panel = dynamic_cast<const ShipEquipPanel*>(currentPanel());
    const auto piece = std::find_if(cells.begin(), shown, [panel](const EquipBar* cell) {
        // An empty cell gives a null item, and the cast of null is null, so the tests below drop
        // it.
        const auto* equip = dynamic_cast<const ShipEquip*>(cell->getItem());
        return equip && panel && json::asInt(*equip->m_config, "level") <= thePlayer().level() &&
               panel->getPutonIndex(equip) >= 0;
    });
    return piece != shown ? *piece : nullptr;
}

ShipItemCell* ShipBagForm::lessonSailor() const {
    // When the page shown is not a cabin page this is null, and then only the sailor named by the
    // story can be found.
    const auto* cabins = dynamic_cast<ShipCabinPanel*>(currentPanel());
    ShipItemCell* last = nullptr;
    for (ShipItemCell* cell : m_sailorCells) {
        if (!cell->teammate()) continue;
        // The named sailor ends the search at once, wherever he stands; the others merely
        // overwrite `last`, so the final suitable one wins.
        if (cell->teammate()->queryStr("name") == tr("newbie13")) return cell;
        // Another sailor must have a cabin of the trade open, or the lesson's dispatch would be refused.
        if (cabins && cabins->getIsOpen(cell->teammate()->queryInt("subOcc"))) last = cell;
    }
    return last;
}

void ShipBagForm::pointAtExit(int step) {
    m_guide.explain(m_exitBtn, "newbie1");
    // The stored step is one that onExitBtnClicked recognises, so the click on the exit then leads
    // home: 186 becomes 187.
    tutorial::setStep(step + 1);
}

void ShipBagForm::onNewbieTask() {
    // Each case shows its hint and stores the step that the next event waits for. The equipment
    // lesson runs 184, 185, 186, 187, the upgrade 203, 204, and the sailors 208 to 212. The step
    // is the only state kept between calls.
    switch (tutorial::step()) {
        case kStepPointCell: {
            // Returns without touching the step, so in the sailor mode the lesson stays where it
            // was.
            if (!m_equipGrid || !m_equipGrid->cell(0)) return;
            EquipBar* target = lessonPiece();
            // With nothing to mount, the lesson has nothing to show but the way out.
            if (!target) return pointAtExit(kStepPutOn);
            m_equipGrid->moveReceiver = false;
            m_guide.point(target, POINT_LEFT);
            return tutorial::setStep(kStepTapCell);
        }
        case kStepTapCell:
            m_guide.explain(m_detailPanel->m_putOnBtn, "newbie6");
            return tutorial::setStep(kStepPutOn);
        case kStepPutOn:
        case kStepSeat: return pointAtExit(tutorial::step());
        case kStepPointUpgrade:
            // A ship that wears nothing has nothing to upgrade, as when the merchant sold another piece
            // first.
            if (!currentPanel() || !currentPanel()->ship() || currentPanel()->ship()->m_equips.empty()) {
                return pointAtExit(kStepPointUpgrade);
            }
            m_guide.point(m_upgradeButton, POINT_LEFT);
            return tutorial::setStep(kStepPointUpgrade + 1);
        case kStepSailorStory:
            // Stored before the dialogue starts, so that onActive already finds the new step when
            // the form comes back.
            tutorial::setStep(kStepPointSailor);
            return DialogForm::play(getRoot(), "quest_yd_12", 2);
        case kStepPointSailor: {
            // createSailorCells makes at least one page of cells, so an empty list means the form
            // is in the equipment mode.
            if (m_sailorCells.empty()) return;
            ShipItemCell* target = lessonSailor();
            // Without a suitable sailor the tapping and seating steps are passed over, and the
            // step becomes 212.
            if (!target) return pointAtExit(kStepSeat);
            m_sailorGrid->moveReceiver = false;
            m_guide.point(target, POINT_LEFT);
            return tutorial::setStep(kStepTapSailor);
        }
        case kStepTapSailor:
            m_guide.explain(m_detailPanel->m_putOnBtn, "newbie5");
            return tutorial::setStep(kStepSeat);
        // A step that belongs to none of these lessons changes nothing.
        default: return;
    }
}
