/*
 * Shows a bag as pages of cells and handles the purchase of locked ones. m_openCells is the
 * border: cells below it are open, the rest locked. An offer starts in offerCellsUpTo and stays
 * pending, with m_offered above zero, until settleOffer ends it, directly on NO or after the
 * server's reply on YES. Counts and base prices come from the warehouse, so settling compares the
 * grid with it.
 */
#include "Classes/gui/widget/BagGrid.h"

#include "Classes/entity/Item.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/EquipBar.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

constexpr int kGapY = 1;
constexpr float kPageMarksRaised = 60;
/// Cells are dearer the more the bag holds: the first ones past this index cost the base price alone.
constexpr int kPriceStartIndex = 14;
constexpr int kPriceStep = 4;

/// The cells fill the width, so that no edge of the next page shows.
int cellGap() {
    const float cell = utils::getSpriteFrame(EquipBar::kOpenPicture)->getOriginalSize().width;
    return static_cast<int>(BagGrid::kSize.width / BagGrid::kColumns - cell);
}

Warehouse& warehouse() {
    return *thePlayer().m_warehouse;
}

}  // namespace

BagGrid::BagGrid(gui::Root* root, BagID bag)
    : PageView(root, "all_huadong2_1.png", kColumns, kRows, kSize.width, kSize.height, cellGap(), kGapY),
      m_bag(bag) {}

bool BagGrid::init() {
    if (!PageView::init()) return false;
    setDarkFlag("all_huadong2_2.png");
    m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_flagOffset = {0, kPageMarksRaised};
    m_bAlwaysFire = true;
    const float cell = utils::getSpriteFrame(EquipBar::kOpenPicture)->getOriginalSize().width;
    // Half of what the truncated gap leaves over goes on the left. With cells 100 wide the gap is
    // 12, the four columns take 448 of 450, and the offset is 1.
    m_itemOffset = {(kSize.width - kColumns * (cell + cellGap())) / 2, 0};
    bindEvtChangePage(this, &BagGrid::wrapAround);
    return true;
}

// Call it once: cells are appended, and the rest of the class relies on a cell's place in m_cells
// being its index in the bag.
void BagGrid::buildCells() {
    const Warehouse& store = warehouse();
    m_openCells = openInStore();
    // Never below the open count, which the clamp in settleOffer needs for its bounds to be in
    // order.
    m_allCells = std::max(m_openCells, m_bag == ITEM_BAG ? store.m_wareMaxLimit : store.m_shipCellLimit);
    for (int i = 0; i < m_allCells; ++i) {
        const bool locked = i >= m_openCells;
        auto* cell =
            createInst<EquipBar>(getRoot(), locked ? EquipBar::kClosedPicture : EquipBar::kOpenPicture);
        cell->m_index = i;
        cell->m_slotKind = EquipBar::SLOT_BAG_CELL;
        if (locked) cell->CreateLockImg(true);
        m_cells.push_back(cell);
    }
    if (m_cells.empty()) return;
    setItems(m_cells);
    showPageFlag(true);
}

EquipBar* BagGrid::cell(int index) const {
    return index >= 0 && index < std::ssize(m_cells) ? m_cells[index] : nullptr;
}

void BagGrid::fill(const std::vector<Item*>& items) {
    for (EquipBar* each : m_cells) {
        each->setEquipItem(nullptr);
        each->setIsMove(false);
    }
    for (const Item* item : items) {
        // An item without "pos" goes to cell 0, and of two items with the same position the later
        // one is shown.
        EquipBar* target = cell(item->queryInt("pos", 0));
        if (!target || target->isLocked()) continue;
        target->setEquipItem(item);
        target->setIsMove(true);
    }
}

// Both ends are included, and an empty range costs 0. With a base price of 20, cells 16 and 17
// cost 28 and 32, together 60.
int BagGrid::priceOfCells(int firstLocked, int last, int basePrice) {
    int price = 0;
    for (int index = firstLocked; index <= last; ++index)
        price += kPriceStep * (index - kPriceStartIndex) + basePrice;
    return price;
}

int BagGrid::priceUpTo(int last) const {
    const Warehouse& store = warehouse();
    return priceOfCells(m_openCells, last,
                        m_bag == ITEM_BAG ? store.m_openCellCost : store.m_openShipCellCost);
}

// Buying cells

void BagGrid::offerCellsUpTo(int index) {
    // A cell still unlocking counts as open already, which would be an offer of nothing.
    if (index < m_openCells || index >= m_allCells || hasOffer()) return;
    // With 16 cells open, a touch on index 18 offers three: 16, 17 and 18. The count must be set
    // before selectOffered, which reads it.
    m_offered = index - m_openCells + 1;
    m_offerPrice = priceUpTo(index);
    selectOffered();
    gui::showMessageBoxID("inventory01",
                          {{"*tag1*", {std::to_string(m_offerPrice), "green_2"}},
                           {"*tag2*", {std::to_string(m_offered), "green_2"}}},
                          AlertHandler(this, &BagGrid::onOfferAnswered), MT_YESNO, true);
}

void BagGrid::onOfferAnswered(MBCLICK_TYPE button, void*) {
    // The offer stays pending after YES, so no second one can be made before the reply settles it.
    if (button == MBCLICK_YES) return warehouse().addCell(m_offered, m_offerPrice, m_bag);
    if (button == MBCLICK_NO) settleOffer();
}

void BagGrid::settleOffer() {
    // The grid follows the bag, whose count the reply has set, and so also catches up with cells that it has
    // missed.
    const int offeredEnd = std::min(m_openCells + m_offered, m_allCells);
    // Open cells are never locked again, and cells beyond those built are ignored. If 3 were
    // offered from 16 and the bag now has 18, cells 16 and 17 unlock and 18 is deselected.
    const int open = std::clamp(openInStore(), m_openCells, m_allCells);
    for (int i = m_openCells; i < open; ++i) m_cells[i]->UnlockAction();
    for (int i = open; i < offeredEnd; ++i) m_cells[i]->setSelect(false);
    m_openCells = open;
    m_offered = 0;
}

int BagGrid::openInStore() const {
    const Warehouse& store = warehouse();
    return m_bag == ITEM_BAG ? store.m_wareMaxCount : store.m_shipCellCount;
}

void BagGrid::selectOffered() {
    for (int i = m_openCells; i < std::min(m_openCells + m_offered, m_allCells); ++i)
        m_cells[i]->setSelect(true);
}

// Paging

void BagGrid::wrapAround(BaseObject*, const gui::ChangePageEventArg& arg) {
    wrapPastEnds(arg);
}
