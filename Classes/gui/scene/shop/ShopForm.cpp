/*
 * Builds the item shop's panel, keeps one long list of cells for buy-back slots, wares and empty
 * fillers, and shows a chosen part of it in the page view. A tab reaches classify(), which refills
 * m_shownCells and sets whether the information box buys or buys back. A tap on a cell goes
 * through m_selection and opens the box, whose buttons act on the selected cell's item. Requests
 * go to the warehouse or the dock, and replies arrive through the events registered in init(). The
 * cells must exist before refreshShopView() can fill them.
 */
#include "Classes/gui/scene/shop/ShopForm.h"

#include <utility>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/ShipAvatar.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shop/ClassificBar.h"
#include "Classes/gui/scene/shop/IteminfoBox.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "Classes/res_mgr/ShopItemInfo.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

/// The tabs in the order of `SHOP_TYPE`.
const std::vector<std::string> kTabLabels{"inventory_wuqi.png", "inventory_daoju.png", "inventory_skill.png",
                                          "inventory_waixing.png", "inventory_huigou.png"};
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideOutRate = 0.2f;
// Added unscaled to the panel's scaled height, so that the way out ends 35 above the place where
// the way in began.
constexpr float kSlideOutExtra = 35;
constexpr int kBuyTen = 10;
/// The VIP level from which ship looks are sold, as the tip names it.
constexpr char kAvatarVipLevel[] = "3";

// The number of cells at the front of m_cells kept for sold items. init() fixes m_cellCount from
// it, so a length that changed while the form is open would shift the border between buy-back
// slots and wares.
int repoListSize() {
    return GlobalData::instance()->repurchaseLength;
}

}  // namespace

bool ShopForm::init() {
    if (!Form::init()) return false;
    // With 10 buy-back slots and 50 wares, cells 0 to 9 are for buying back, 10 to 59 hold wares,
    // and fillers start at 60.
    m_cellCount = ShopItemInfo::m_count + repoListSize();
    m_parts.panel = addImage(this, "inventory_dikuang.png", unplaced().z(1));
    Widget* panel = m_parts.panel;
    m_parts.titleImage = addImage(panel, "inventory_shopbiaoti.png", unplaced().z(2));
    m_parts.moneyBar = add<gui::GoldAndSilverBar>(panel, unplaced().z(3));
    m_parts.exitButton =
        addButton(panel, "all_guanbianniu.png", unplaced().z(5), this, &ShopForm::onExitBtnClicked);
    m_parts.tabBar = add<ClassificBar>(panel, unplaced().z(6), kTabLabels);
    for (ClassificBtn* tab : m_parts.tabBar->buttons())
        tab->bindEvtClick(this, &ShopForm::onClassificBtnClicked);
    m_parts.pageView = add<gui::PageView>(panel, unplaced().z(7), "all_huadong1_1.png", kColumns, kRows,
                                          kGridSize.width, kGridSize.height, kCellGap, 0);
    m_parts.pageView->bindEvtChangePage(this, &ShopForm::onItemstackMoved);
    for (int i = 0; i < m_cellCount; ++i) makeCell(i)->CleanUP();

    m_infoBox = add<IteminfoBox>(panel, unplaced().z(8).hidden());
    m_infoBox->setButtonDisplay(SHOP_STATE_BUY);
    m_infoBox->actionButton()->bindEvtClick(this, &ShopForm::onBuyBtnClicked);
    m_infoBox->buyTenButton()->bindEvtClick(this, &ShopForm::onBuy10BtnClicked);

    listen(GBE_ITEM_PURCHASED, &ShopForm::BuyItemCB);
    listen(GBE_SHIP_AVATAR_BOUGHT, [] { gui::showTipID("shop01"); });  // sent only for a look bought
    listen(GBE_ITEM_REPURCHASED, &ShopForm::RepoItemCB);
    return true;
}

// Appends, so the index must equal the current size of m_cells, or lookups by index would find the
// wrong cell.
Hangar* ShopForm::makeCell(int index) {
    auto* cell = createInst<Hangar>(getRoot(), index);
    cell->bindEvtClick(this, &ShopForm::onHangarClicked);
    m_cells.emplace_back(cell);
    return cell;
}

// Coming and going

void ShopForm::downAction() {
    // Touch stays off until the slide's closing call. The move is relative, so the layout must
    // leave the panel one scaled height above its resting place.
    m_bTouchEnabled = false;
    const float drop = m_parts.panel->getContentSize().height * windowFitScale();
    m_parts.panel->runAction(act::sequence(act::moveBy(kSlideSeconds, {0, -drop}),
                                           act::call(this, [this] { m_bTouchEnabled = true; })));
}

void ShopForm::upAction() {
    const float rise = m_parts.panel->getContentSize().height * windowFitScale() + kSlideOutExtra;
    m_parts.panel->runAction(act::sequence(act::easeIn(act::moveBy(kSlideSeconds, {0, rise}), kSlideOutRate),
                                           act::call(this, &ShopForm::Exit)));
}

void ShopForm::Exit() {
    dispose();
}

void ShopForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    // Not switched on again: the slide out ends in Exit(), which disposes of the form.
    m_bTouchEnabled = false;
    upAction();
}

// The cells

void ShopForm::refreshShopView(SHOP_TYPE type) {
    ShopItemInfo& shop = *ConfigDataCenter::instance()->getShopItemInfo();
    std::vector<Item*> wares;
    for (const auto& goods : shop.m_items) wares.push_back(goods.get());
    for (ShipAvatar* avatar : shop.getShopShipAvatar()) wares.push_back(avatar);
    auto ware = wares.begin();
    // Goods come first, then ship looks, from the first cell after the buy-back slots. Whichever
    // runs out first ends the loop: wares beyond m_cellCount get no cell, and spare cells stay as
    // they were.
    for (int i = repoListSize(); i < m_cellCount && ware != wares.end(); ++i) m_cells[i]->setItem(*ware++);
    m_parts.tabBar->EnforceTouch(type);
    classify(type);
}

// Ordinary tabs pick cells by item type, the buy-back tab by position. A number outside both
// ranges changes nothing.
void ShopForm::classify(int tab) {
    if (tab >= SHOP_TYPE_WEAPON && tab < SHOP_TYPE_REPURCHASE) {
        classifyType(GlobalData::instance()->shopTabTypes[tab]);
    } else if (tab == SHOP_TYPE_REPURCHASE) {
        showRepoList();
    }
}

void ShopForm::classifyType(const GlobalData::TypeSet& types) {
    m_shownCells.clear();
    const int level = thePlayer().queryInt("level");
    for (int i = repoListSize(); i < m_cellCount; ++i) {
        Hangar* cell = m_cells[i];
        const Item* item = cell->item();
        // A cell has no item when there were fewer wares than cells, so the item is tested before
        // its config is read. Wares above the player's level are left out.
        if (types.contains(static_cast<ITEM_TYPE>(cell->getItemType())) && item &&
            json::asInt(*item->m_config, "level") <= level) {
            m_shownCells.push_back(cell);
        }
    }
    // Whole pages, with an empty page after a full one.
    const int shown = static_cast<int>(m_shownCells.size());
    // 30 shown cells get (30 / 24 + 1) * 24 - 30 = 18 fillers, 24 get another 24, and an empty tab
    // still gets one page of 24.
    const int fill = (shown / kPageSize + 1) * kPageSize - shown;
    for (int i = 0; i < fill; ++i) {
        const int index = m_cellCount + i;
        // Fillers are made on first need and reused by later tabs. As i rises by one, a missing
        // index is exactly the end of m_cells, as makeCell() requires.
        if (index >= std::ssize(m_cells)) makeCell(index)->setState(HANGARSTATE_EMPTY);
        m_shownCells.push_back(m_cells[index]);
    }
    showCells(true);
    m_infoBox->setButtonDisplay(SHOP_STATE_BUY);
}

void ShopForm::showRepoList() {
    m_shownCells.clear();
    const auto& sold = thePlayer().m_kitbag->m_repoList.m_items;
    for (int i = 0; i < repoListSize(); ++i) {
        // Slots past the end of the sold list are emptied, so that an item already bought back
        // does not linger in its old cell.
        if (i < std::ssize(sold)) {
            m_cells[i]->setItem(sold[i].get());
        } else {
            m_cells[i]->CleanUP();
        }
        m_shownCells.push_back(m_cells[i]);
    }
    showCells(false);
    m_infoBox->setButtonDisplay(SHOP_STATE_REPURCHASE);
}

void ShopForm::showCells(bool pageMarks) {
    m_parts.pageView->setItems(m_shownCells);
    m_parts.pageView->showPageFlag(pageMarks);
}

// Taps

void ShopForm::onClassificBtnClicked(BaseObject* sender, const UIEventClassificArg& arg) {
    m_parts.pageView->movetoFirstPage();
    // The choice goes before the cells are refilled, so that the box's buttons cannot act on an
    // item of the tab just left.
    m_selection.clear();
    infoAppear(*m_infoBox, false);
    if (!static_cast<ClassificBtn*>(sender)->getState()) classify(arg.index);
}

void ShopForm::onItemstackMoved() {
    infoAppear(*m_infoBox, false);
    m_selection.clear();
}

void ShopForm::onHangarClicked(BaseObject* sender, const vek::EventArg&) {
    auto& cell = *static_cast<Hangar*>(sender);
    infoAppear(*m_infoBox, false);
    // A second tap on the chosen cell ends here with the box hidden. An empty cell can become the
    // choice too, but opens no box.
    if (!m_selection.tap(cell)) return;
    if (cell.state() == HANGARSTATE_ITEM) openInfoBox(*m_infoBox, cell, *m_parts.panel, *m_parts.pageView);
}

void ShopForm::onBuyBtnClicked() {
    Hangar* cell = m_selection.cell();
    if (!cell || !cell->item()) return;
    Item* item = cell->item();
    Warehouse& warehouse = *thePlayer().m_warehouse;
    // Ship looks are bought through the dock, everything else through the warehouse, where the
    // box's state, set with the tab, tells a purchase from a buy-back.
    if (cell->getItemType() != ITEM_TYPE_SHIP_AVATAR) {
        if (m_infoBox->shopState() == SHOP_STATE_BUY) {
            buy(item, 1);
        } else if (m_infoBox->shopState() == SHOP_STATE_REPURCHASE) {
            warehouse.repoItem(item->queryInt("pos"), item->queryStr("itemID"));
        }
        return;
    }
    Dock& dock = thePlayer().currentDock();
    // The dock's permission is asked before the gold, so a player who lacks both sees only this
    // tip.
    if (!dock.canBuyAvatar()) return gui::showTipID("ship37", tag1(kAvatarVipLevel));
    if (requireGold(json::asInt(*item->m_config, "price"), "shop03"))
        dock.buyAvatar(static_cast<ShipAvatar*>(item));
}

void ShopForm::onBuy10BtnClicked() {
    Hangar* cell = m_selection.cell();
    if (!cell || !cell->item() || m_infoBox->shopState() != SHOP_STATE_BUY) return;
    if (GlobalData::isGoods(static_cast<ITEM_TYPE>(cell->getItemType()))) {
        buy(cell->item(), kBuyTen);
    }
}

void ShopForm::buy(const Item* item, int count) {
    // The flag rises only when purchase() returns true, and the callback lowers it on failure, so
    // that a later purchase from another screen is not announced here.
    if (thePlayer().m_warehouse->purchase(item, count, {this, [this] { m_askedPurchase = false; }})) {
        m_askedPurchase = true;
    }
}

// Replies

// Other screens buy too, such as the gift bags above: the shop tells only of its own purchases.
void ShopForm::BuyItemCB(const GBEventArg& arg) {
    // The exchange stands first in the condition so that the flag is lowered even when the reply
    // reports a failure.
    if (std::exchange(m_askedPurchase, false) && arg.as<bool>()) gui::showTipID("shop01");
}

void ShopForm::RepoItemCB(const GBEventArg& arg) {
    // The box and the choice go whatever the reply says; only a success fills the slots again.
    infoAppear(*m_infoBox, false);
    m_selection.clear();
    if (arg.as<bool>()) showRepoList();
}

engine::Rect ShopForm::tipsStandAbove() const {
    return {};
}

std::vector<engine::Rect> ShopForm::namesShown() const {
    if (const engine::Rect box = m_infoBox->shownBox(); box.size.width > 0) return {box};
    return {};
}
