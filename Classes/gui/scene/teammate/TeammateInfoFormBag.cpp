// The bag page: the cells, buying locked ones, sorting, selling, and using what lies in the bag.
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

namespace {

// Builds the bag page and answers the taps made on it. packageInit makes the buttons and the cell
// grid, and updatePackage fills the cells from the kitbag. A tap on a cell goes through
// onGirdClicked, which stores the cell in m_clickedCell and its index in m_selectedIndex; the
// handlers for using and selling later find the item again through selectedCell(). Requests go out
// to the kitbag or the warehouse, and the page is redrawn in separate callbacks such as
// ArrangeKitbagSuccess and onUseUpdata. These callbacks return at once while m_itemPageView is
// null.
constexpr int kButtonGap = 20;
constexpr int kFootFontSize = 24;
// The tutorial step is shared with onNewbieTask: that method points at a cell and sets 101, and
// the tap on the cell moves it on to 102 here.
constexpr int kTutorialTapItem = 101;
constexpr int kTutorialPutOn = 102;

// Where the detail panel of a bag cell stands: right of the cell, further for the cells of the left half, and
// above it for the lower half.
constexpr float kLeftOfCentre = 80;
constexpr float kFarRight = 480;
constexpr float kNearRight = 146;
constexpr float kAboveLow = 10;
constexpr float kBelowHigh = 280;

/// The codes in a prop's id that say what it does, in the order in which they are looked for.
constexpr char kInvitation[] = "YQH";
constexpr char kBread[] = "BJ";
constexpr char kFreeVip[] = "freevip";
constexpr char kTrialVip[] = "tryvip";
constexpr char kRobFlag[] = "ZQ";
constexpr char kWantedOrder[] = "TJ";

Team& team() {
    return thePlayer().currentTeam();
}

// A plain, case-sensitive substring test: the code may stand anywhere in the id.
bool contains(const std::string& text, const char* code) {
    return text.find(code) != std::string::npos;
}

}  // namespace

// m_strengthenBtn and m_bagArea must exist before this runs, since positions are taken from both.
void TeammateInfoForm::packageInit() {
    const float W = m_board->getWidth();
    const float H = m_board->getHeight();
    // Added unplaced, because its own width is needed to work out where it goes. With the
    // strengthening button at x 100 and widths of 80 and 120, the centre comes to 100 + 20 + 100 =
    // 220, which leaves 20 between the two edges.
    m_upgradeBtn =
        addButton(m_board, "team_jinjie.png", unplaced().z(4), this, &TeammateInfoForm::onUpgradeBtnClicked);
    const Vec2 strengthen = m_strengthenBtn->getPosition();
    place(m_upgradeBtn, at(static_cast<int>(strengthen.x + kButtonGap +
                                            (m_strengthenBtn->getWidth() + m_upgradeBtn->getWidth()) / 2),
                           static_cast<int>(strengthen.y))
                            .z(4));
    m_arrangeBtn = addButton(m_board, "team_zhengli.png",
                             at(static_cast<int>(W * 0.88f), static_cast<int>(H * 0.1f)).z(3), this,
                             &TeammateInfoForm::onArrangeBtnClicked);
    m_cellNumFrame = addImage(m_board, "all_smallcao.png",
                              at(static_cast<int>(W * 0.65f), static_cast<int>(H * 0.1f)).z(3));
    m_cellNumLabel =
        addText(m_cellNumFrame, "", {"white_2", kFootFontSize}, centreOf(m_cellNumFrame).exact().z(1));
    m_packageTitle = addText(m_board, tr("package1"), {"white_2", kFootFontSize},
                             at(static_cast<int>(W * 0.55f), static_cast<int>(H * 0.1f)).z(3));

    m_itemPageView = add<BagGrid>(m_bagArea, centreOf(m_bagArea).z(2), ITEM_BAG);
    m_itemPageView->buildCells();
    for (EquipBar* cell : m_itemPageView->cells()) {
        cell->bindEvtClick(this, &TeammateInfoForm::onGirdClicked);
        // A locked cell gets the click handler, which offers to open it, but no drag handlers.
        if (cell->isLocked()) continue;
        cell->bindEvtTouchMoved(this, &TeammateInfoForm::onEquipMove);
        cell->bindEvtMoveEnd(this, &TeammateInfoForm::onEquipMoveEnd);
    }
    m_itemPageView->bindEvtMove(this, &TeammateInfoForm::onMovePage);

    std::vector<Teammate*> crew = team().teammates();
    std::ranges::stable_sort(crew, TeammateSort{});
    if (!crew.empty()) setTeamateInfo(crew.front());
}

// Gathers the items kind by kind, so the list handed to the grid is grouped by kind. The loop
// counts through the enum values, so a kind placed between the two bounds is picked up without a
// change here, and one placed outside them is not.
void TeammateInfoForm::updatePackage() {
    if (!m_itemPageView) return;
    std::vector<Item*> items;
    const Kitbag& bag = *thePlayer().m_kitbag;
    for (int kind = KITBAGITEM_TYPE_EQUIP; kind <= KITBAGITEM_TYPE_COMPOSE_REEL; ++kind) {
        for (Item* item : bag.getItemList(static_cast<KITBAGITEM_TYPE>(kind))) items.push_back(item);
    }
    m_itemPageView->fill(items);
    // The number of used cells is the warehouse's own count, not the size of the list built above.
    m_usedCellCount = thePlayer().m_warehouse->getUseCount();
    SetGirdsNumText();
}

// Shows used over open cells: 12 used with 30 open gives "12/30". The used count is the one stored
// by the last updatePackage, while the open count is read afresh.
void TeammateInfoForm::SetGirdsNumText() {
    m_cellNumLabel->setText(std::to_string(m_usedCellCount) + "/" +
                            std::to_string(m_itemPageView->openCells()));
}

// Callers must test the result for null, and then the cell's item too, because tapping an empty
// open cell also selects its index.
EquipBar* TeammateInfoForm::selectedCell() const {
    return m_itemPageView ? m_itemPageView->cell(m_selectedIndex) : nullptr;
}

void TeammateInfoForm::onGirdClicked(BaseObject* sender, const vek::EventArg&) {
    auto* cell = dynamic_cast<EquipBar*>(sender);
    if (!cell || !m_itemPageView) return;
    hidePanel();
    // Set for locked and empty cells too, so the users of m_clickedCell check its item themselves.
    m_clickedCell = cell;
    if (tutorial::isAt(kTutorialTapItem)) m_guide.close();

    const int k = cell->m_index;
    if (EquipBar* selected = selectedCell(); k != m_selectedIndex && selected && selected != cell) {
        selected->setSelect(false);
    }
    // Leaves before m_selectedIndex changes: a locked cell never becomes the selected one.
    if (cell->isLocked()) return m_itemPageView->offerCellsUpTo(k);

    m_selectedIndex = k;
    const Item* item = cell->getItem();
    if (!item) return;
    cell->setSelect(true);
    m_itemPanel->setItemInfo(item, SPACE_BAG, PanelItem::MODE_NONE, 0);
    m_itemPanel->setVisible(true);
    placePanelBeside(cell);

    // The step moves on only once the panel is up, as the guide now points to a button on that
    // panel.
    if (tutorial::isAt(kTutorialTapItem)) {
        m_guide.explain(m_itemPanel->m_putOnBtn, "newbie6");
        tutorial::setStep(kTutorialPutOn);
    }
}

// Works in the coordinates of m_bagArea, with the grid's position as the middle. With the middle
// at (400, 300), a cell at (200, 350) is left of 320 and in the upper half, so the panel's lower
// left corner goes to (680, 70); a cell at (500, 250) gives (646, 260). A cell level with the
// middle leaves the panel where it was.
void TeammateInfoForm::placePanelBeside(EquipBar* cell) {
    const Vec2 p = m_bagArea->convertToNodeSpace(cell->getParent()->convertToWorldSpace(cell->getPosition()));
    const Vec2 v = m_itemPageView->getPosition();
    if (p.y == v.y) return;
    const float x = p.x + (p.x < v.x - kLeftOfCentre ? kFarRight : kNearRight);
    const Vec2 corner =
        p.y < v.y ? Vec2{x, p.y + kAboveLow} : Vec2{std::trunc(x), std::trunc(p.y - kBelowHigh)};
    m_itemPanel->setAnchorPoint({0, 0});
    m_itemPanel->setPosition(corner);
}

void TeammateInfoForm::AddCellsCB() {
    if (!m_itemPageView) return;
    // The offer is settled before the label is written, because the label reads the number of open
    // cells from the grid.
    m_itemPageView->settleOffer();
    SetGirdsNumText();
}

// Only sends the request; the cells are redrawn in ArrangeKitbagSuccess.
void TeammateInfoForm::onArrangeBtnClicked() {
    m_itemPanel->setVisible(false);
    thePlayer().m_kitbag->ArrangeKitbag(ITEM_BAG);
}

void TeammateInfoForm::ArrangeKitbagSuccess() {
    if (!m_itemPageView) return;
    m_itemPageView->movetoFirstPage();
    update();
}

void TeammateInfoForm::sellItemCB(const GBEventArg& arg) {
    if (!m_itemPageView) return;
    // At once as well: until the hide action runs, the panel's buttons would act on the piece just sold.
    m_itemPanel->setVisible(false);
    infoAppear(false);
    if (EquipBar* cell = selectedCell()) cell->setSelect(false);
    // The panel and the selection go whatever the outcome; the page is redrawn only when the event
    // carries true.
    if (arg.as<bool>()) update();
}

void TeammateInfoForm::onUpgradeBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (team().seniorTeammates().empty()) return gui::showTipID("upgrade3");
    // A new form is opened with the other page flag, and this one is dropped only if that
    // succeeded.
    if (ui().showWarehouseForm(false, "")) dropForm();
}

void TeammateInfoForm::onPackageBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (ui().showWarehouseForm(true, "")) dropForm();
}

// Using what lies in the bag

void TeammateInfoForm::onUseBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    m_itemPanel->setVisible(false);
    const EquipBar* cell = selectedCell();
    const Item* item = cell ? cell->getItem() : nullptr;
    if (!item) return;
    const Json::Value& config = *item->m_config;
    switch (item->queryInt("type")) {
        case ITEM_TYPE_STUNT_REEL:
        case ITEM_TYPE_STUNT_REEL_2: {
            const bool stunt = item->queryInt("type") == ITEM_TYPE_STUNT_REEL;
            const int occ = json::asInt(config, "occ");
            // A reel is of use only if someone of rank 1 has its occupation; otherwise a tip is
            // shown and the skills form stays shut.
            if (!isAdvAsOcc(item->queryInt("type"), occ)) return gui::showTipID("inventory27");
            if (ui().showAdvancedSkillsForm(occ, stunt)) {
                arg.handled = true;
                dropForm();
            }
            return;
        }
        case ITEM_TYPE_FORGE_REEL: arg.handled = true; return toConsolidateForm(item->queryStr("itemID"));
        case ITEM_TYPE_PROP: return useProp(*item);
        case ITEM_TYPE_COMPOSE_REEL: return toComposeForm(sender, arg);
        case ITEM_TYPE_GIFT_BAG: return useGiftBag(*item);
        default: return;
    }
}

// The first code found in resID decides, so the order of the tests matters for an id that holds
// two codes. Each use is sent by the item's place in the bag, and a prop with none of the codes
// does nothing.
void TeammateInfoForm::useProp(const Item& item) {
    Player& player = thePlayer();
    Warehouse& store = *player.m_warehouse;
    const std::string resID = item.queryStr("resID");
    const Json::Value& config = *item.m_config;
    const int pos = item.queryInt("pos");
    if (contains(resID, kInvitation)) {
        if (team().m_inTeamCount >= team().m_rank1MaxCount) return gui::showTipID("recruit11");
        return store.useProperty(pos, USE_PROPERTY_INVITATION);
    }
    if (contains(resID, kBread)) {
        // Bread that gives both energy and power is refused as soon as either is full. Power at
        // 100 of 100 shows the tip, at 99 it is used even if part of the gain would go over.
        if (json::asInt(config, "energyGet") > 0 && player.currentDock().isFullState())
            return gui::showTipID("main04");
        if (json::asInt(config, "powerGet") > 0 &&
            player.queryInt("powerA") >= player.queryInt("powerMaxA")) {
            return gui::showTipID("main03");
        }
        return store.useProperty(pos, USE_PROPERTY_BREAD);
    }
    if (contains(resID, kFreeVip) || contains(resID, kTrialVip)) {
        // The prop must give a higher level than the player has: level 3 is refused for a player
        // already at 3.
        if (json::asInt(config, "vipLevel") > player.m_vipInfo->queryInt("vipLevel")) {
            return store.useProperty(pos, USE_PROPERTY_VIP);
        }
        return gui::showTipID(contains(resID, kFreeVip) ? "inventory34" : "inventory36");
    }
    if (contains(resID, kRobFlag)) return store.useProperty(pos, USE_PROPERTY_ROB_FLAG);
    if (contains(resID, kWantedOrder)) return store.useProperty(pos, USE_PROPERTY_ARENA_WANTED);
}

void TeammateInfoForm::useGiftBag(const Item& item) {
    const Json::Value& level = json::at(*item.m_config, "level");
    // Only a numeric level is checked here, and an equal level passes: a bag for level 10 opens at
    // level 10. Anything else is sent on unchecked.
    if (level.isNumeric() && level.asInt() > thePlayer().queryInt("level")) {
        const std::string name = json::asString(*item.m_config, "name");
        return gui::showTipID("inventory28", {{"*tag1*", {std::to_string(level.asInt()), "green_1"}},
                                              {"*tag2*", {name, "green_1"}}});
    }
    // A bag for a VIP level is the server's to judge.
    thePlayer().m_warehouse->useProperty(item.queryInt("pos"), USE_PROPERTY_GIFT_BAG);
}

// ITEM_TYPE_STUNT_REEL is matched against "occ", any other type against "subOcc". Teammates whose
// "ranks" is not 1 do not count.
bool TeammateInfoForm::isAdvAsOcc(int type, int value) const {
    const char* key = type == ITEM_TYPE_STUNT_REEL ? "occ" : "subOcc";
    return std::ranges::any_of(team().m_teammates, [&](const auto& teammate) {
        return teammate->queryInt("ranks") == 1 && teammate->queryInt(key) == value;
    });
}

void TeammateInfoForm::onUseBOXUpdata(const GBEventArg& arg) {
    if (!m_itemPageView) return;
    // The item is read after the update, so the panel below shows what lies in the cell now and
    // not what was there before the use.
    update();
    EquipBar* cell = selectedCell();
    // True closes the panel and clears the selection; false keeps the panel open on the same cell,
    // for the item that remains there.
    if (arg.as<bool>()) {
        m_itemPanel->setVisible(false);
        if (cell) cell->setSelect(false);
        return infoAppear(false);
    }
    const Item* item = cell ? cell->getItem() : nullptr;
    if (!item) return;
    m_itemPanel->setItemInfo(item, SPACE_BAG, PanelItem::MODE_NONE, 0);
    m_itemPanel->setVisible(true);
    cell->setSelect(true);
}

void TeammateInfoForm::onUseUpdata(const GBEventArg& arg) {
    if (!m_itemPageView) return;
    update();
    if (TeamPanel* panel = shownPanel()) panel->updateAttribute();
    // The bag and the shown teammate's attributes are refreshed either way; only true also closes
    // the details and clears the selection.
    if (!arg.as<bool>()) return;
    infoAppear(false);
    if (EquipBar* cell = selectedCell()) cell->setSelect(false);
}
