/*
 * Runs the shop where ship equipment is exchanged for prestige. The warehouse owns the stock, the
 * number of open windows and the refresh time; the form mirrors them in a grid of cells, an info
 * box and a countdown. Taps and the countdown only send requests, and the cells change when the
 * replies arrive in RefreshItemCB and BuyItemCB. A tapped cell becomes the selection, which the
 * info box describes and the buy button acts on. The merchant's lesson runs through the same
 * handlers, with onNewbieTask moving it on one step per call.
 */
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"

#include <algorithm>
#include <utility>

#include "Classes/Formatting.h"
#include "Classes/GlobalData.h"
#include "Classes/entity/ShopShipEquip.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shop/IteminfoBox.h"
#include "Classes/gui/scene/shop/TradeVolumeBar.h"
#include "Classes/gui/widget/Chain.h"
#include "Classes/gui/widget/GoldBar.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr int kFramePieces = 3;
constexpr Size kFrameSize{940, 416};
// How much larger than in the full grid the windows may be drawn when they need fewer rows.
constexpr float kMostWindowScale = 1.5f;
constexpr int kChainLength = 100;
constexpr float kChainInset = 30;
constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kSlideOutRate = 0.2f;
constexpr float kRestBelowTop = 35;
constexpr int kFirstBarMaximum = 300;
constexpr float kTickSeconds = 1;

// The merchant's lesson: the first offer, its exchange, then the way out.
constexpr int kStepChooseOffer = 178;
// The stored step runs ahead of the hand on the screen: pointing at the first offer already sets
// 179, so a tap that finds 179 is the answer to that hand. In the same way the hand on the
// exchange button sets 180, and the reply to the purchase finds it.
constexpr int kStepExchange = 179;
constexpr int kStepLeave = 180;
constexpr int kStepLeft = 181;
constexpr int kStepAfterShop = 182;

Warehouse& warehouse() {
    return *thePlayer().m_warehouse;
}

}  // namespace

// The player's warehouse must exist before the form does. The copy of the free refreshes is what
// RefreshItemCB later compares with the warehouse to see whether the button needs redrawing.
ShipEquipShopForm::ShipEquipShopForm(gui::Root* root)
    : Form(root),
      m_openWindows(warehouse().m_shopWindowCount),
      m_freeRefreshes(warehouse().m_freeRefreshTimes),
      m_secondsLeft(warehouse().calRestRefreshTime()) {}

bool ShipEquipShopForm::init() {
    if (!Form::init()) return false;
    auto* panel = m_parts.panel = addPanel(this, "all_di0_", kAllPieces, kPanelSize, unplaced().z(1));
    add<gui::Chain>(panel, at(kChainInset, kPanelSize.height - 2).anchor(kBottomLeft).z(1), kChainLength);
    add<gui::Chain>(panel,
                    at(kPanelSize.width - kChainInset, kPanelSize.height - 2).anchor(kBottomRight).z(2),
                    kChainLength);
    m_parts.exitButton =
        addButton(panel, "all_guanbianniu.png", unplaced().z(3), this, &ShipEquipShopForm::onExitBtnClicked);
    m_parts.title = addImage(panel, "inventory_gxshopbiaoti.png", unplaced().z(4));
    m_parts.goldBar = add<gui::GoldBar>(panel, unplaced().z(5));
    m_parts.prestigeBar = add<gui::PrestigeBar>(panel, unplaced().z(6));
    m_parts.refreshButton =
        addButton(panel, "all_mianfei.png", unplaced().z(7), this, &ShipEquipShopForm::onRefreshBtnClicked);
    m_refreshLabel = addText(m_parts.refreshButton, "", "yellow_2", unplaced().z(1));
    // Needs both the button and its label, so it comes after they are created.
    setRefreshBtn();

    // The windows fill as few rows as they need, as evenly as they can. Fewer rows than the grid has are
    // drawn larger, as far as the grid's room allows, and the frame closes round them, so that the shop's
    // few windows fill its board instead of standing in a field of bare wood.
    const int limit = std::max(1, warehouse().m_shopWindowLimit);
    // Both divisions round up. In a full grid of 3 rows by 5 columns, 6 windows need (6 + 4) / 5 =
    // 2 rows and then (6 + 1) / 2 = 3 columns. The limit of at least 1 above keeps rows from
    // becoming 0, which the second division could not take.
    const int rows = std::min(kRows, (limit + kColumns - 1) / kColumns);
    const int columns = std::min(kColumns, (limit + rows - 1) / rows);
    const Size grid{kGridSize.width * columns / kColumns, kGridSize.height * rows / kRows};
    // The tighter direction decides. Taking 3 of 5 columns and 2 of 3 rows, the width allows 1.67
    // and the height 1.5, so the grid is drawn at 1.5. A full grid gives exactly 1, and the result
    // is never below that.
    const float scale =
        std::min({kGridSize.width / grid.width, kGridSize.height / grid.height, kMostWindowScale});
    m_parts.pageView = add<gui::PageView>(panel, unplaced().z(9).scaled(scale), "all_huadong1_1.png", columns,
                                          rows, grid.width, grid.height, kCellGap, kCellGap);
    std::vector<Hangar*> windows;
    // A cell is made for each window the shop can ever have, not just for the open ones. Cells
    // start out locked, so those beyond the open windows stay so until a refresh reaches them.
    for (int i = 0; i < warehouse().m_shopWindowLimit; ++i) {
        auto* cell = createInst<Hangar>(getRoot(), i);
        cell->bindEvtClick(this, &ShipEquipShopForm::onHangarClicked);
        m_cells.push_back(cell);
    }
    // With a limit of 0 there are no cells; the lesson and the tap handler test for that before
    // they use the first one.
    if (!m_cells.empty()) m_parts.pageView->setItems(m_cells);

    // Keeps the margin between grid and frame the same at any scale: the difference between the
    // two full sizes is added to the scaled grid. A full grid at scale 1 gets kFrameSize itself.
    const Size frame{grid.width * scale + kFrameSize.width - kGridSize.width,
                     grid.height * scale + kFrameSize.height - kGridSize.height};
    m_parts.frame = addPanel(panel, "all_xian_", kFramePieces, frame, unplaced().z(8));
    m_parts.tradeVolumeBar = add<gui::TradeVolumeBar>(panel, unplaced().z(10), kFirstBarMaximum, 0);
    m_parts.tradeLevelText = addText(panel, tr("item291"), "white_1", unplaced().z(11));
    m_parts.lockImage = addImage(panel, "all_lock.png", unplaced().z(12));
    m_parts.scalesIcon = addImage(panel, "inventory_tianping.png", unplaced().z(12));
    m_parts.countdownLabel = addText(panel, tr("item1"), "white_1", unplaced().z(13));
    m_parts.countdown = addText(panel, tr("item2"), "white_1", unplaced().z(14));
    m_parts.infoBox = add<IteminfoBox>(panel, unplaced().z(15).hidden());
    // Set once, as this shop only exchanges. It makes the info box read its prices from prestige.
    m_parts.infoBox->setButtonDisplay(SHOP_STATE_EXCHANGE);
    m_parts.infoBox->actionButton()->bindEvtClick(this, &ShipEquipShopForm::onBuyBtnClicked);

    // The handlers work on the info box, the cells and the countdown, so they are attached after
    // all of these exist.
    listen(GBE_ITEM_PURCHASED, &ShipEquipShopForm::BuyItemCB);
    listen(GBE_SHIP_EQUIP_SHOP_REFRESHED, &ShipEquipShopForm::RefreshItemCB);
    return true;
}

// Coming and going

void ShipEquipShopForm::downAction() {
    // Marks the slide for RefreshItemCB, which must not start the lesson while the panel is still
    // moving and a hand would point at the wrong place. entry clears the mark and lets touches in
    // again.
    m_sliding = true;
    m_bTouchEnabled = false;
    // The panel moves by its drawn height plus the rest below the top edge: 500 points at a scale
    // of 1 move it by 535. upAction has to use the same sum to take it fully back.
    const float drop = kPanelSize.height * windowFitScale() + kRestBelowTop;
    m_parts.panel->runAction(
        act::sequence(act::moveBy(kSlideInSeconds, {0, -drop}), act::call(this, &ShipEquipShopForm::entry)));
}

void ShipEquipShopForm::entry() {
    m_sliding = false;
    m_bTouchEnabled = true;
    // The lesson needs offers to point at. If the stock has not come yet, nothing starts here, and
    // the reply in RefreshItemCB starts it instead.
    if (!warehouse().m_shipEquipShop.empty() && !m_guide.isOpen()) onNewbieTask();
}

// The form lives until the slide is over; Exit, the last action of the sequence, disposes of it.
void ShipEquipShopForm::upAction() {
    m_sliding = true;
    const float rise = kPanelSize.height * windowFitScale() + kRestBelowTop;
    m_parts.panel->runAction(
        act::sequence(act::easeIn(act::moveBy(kSlideOutSeconds, {0, rise}), kSlideOutRate),
                      act::call(this, &ShipEquipShopForm::Exit)));
}

void ShipEquipShopForm::Exit() {
    dispose();
}

void ShipEquipShopForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // Hands the time left back to the warehouse, since the form's own countdown ends with it.
    warehouse().updateRestRefreshTime(m_secondsLeft);
    arg.handled = true;
    // Leaving is the last thing the lesson asks for, so the exit button itself closes the guide
    // and moves the step on.
    if (tutorial::isAt(kStepLeft)) {
        m_guide.close();
        tutorial::setStep(kStepAfterShop);
    }
    // Stays off for the rest of the form's life, so that a second tap cannot start another slide.
    m_bTouchEnabled = false;
    upAction();
}

// The offers

void ShipEquipShopForm::refreshShipEquipShopView(bool windowOpened) {
    Warehouse& shop = warehouse();
    m_openWindows = shop.m_shopWindowCount;
    m_parts.tradeLevelText->setText(tr("item291") + std::to_string(shop.m_shopTradeLevel));
    m_parts.tradeVolumeBar->m_maximum = shop.m_tradeVolumeMax;
    m_parts.tradeVolumeBar->setValue(shop.m_tradeVolume);

    // Offers fill the open windows in order. With 4 open windows and 3 offers, the fourth cell has
    // none: if it is locked and a window has just been opened, it plays its unlocking, otherwise
    // it is emptied.
    auto offer = shop.m_shipEquipShop.begin();
    // Bounded by the cells as well, because the open windows are counted by the warehouse and the
    // cells were made from its limit when the form was built.
    for (int i = 0; i < m_openWindows && i < std::ssize(m_cells); ++i) {
        Hangar& cell = *m_cells[i];
        if (offer != shop.m_shipEquipShop.end()) {
            ShopShipEquip& ware = **(offer++);
            cell.setItem(&ware);
            // A sold offer keeps its window and is shown as taken, so the offers after it do not
            // move up.
            if (ware.m_sold) cell.setState(HANGARSTATE_EXCHANGED);
        } else if (windowOpened && cell.state() == HANGARSTATE_LOCKED) {
            cell.unLockAction();
        } else {
            cell.CleanUP();  // the offer that it showed may be gone
        }
    }
    // updateTime stops itself when it runs out, so each new stock has to start it again.
    schedule(&ShipEquipShopForm::updateTime, kTickSeconds);
}

// Without free refreshes the button shows the price of one; otherwise the number left in brackets,
// such as "(2)". The two pictures leave room for the label at different places, hence the two
// positions.
void ShipEquipShopForm::setRefreshBtn() {
    gui::Button* button = m_parts.refreshButton;
    const Size size = button->getContentSize();
    if (m_freeRefreshes < 1) {
        button->setDisplayFrame(utils::getPicture("all_shoudong.png"));
        m_refreshLabel->setText(std::to_string(GlobalData::instance()->shopRefreshPrice));
        place(m_refreshLabel, at(size.width * 0.75f, size.height * 0.58f).z(1));
    } else {
        button->setDisplayFrame(utils::getPicture("all_mianfei.png"));
        m_refreshLabel->setText("(" + std::to_string(m_freeRefreshes) + ")");
        place(m_refreshLabel, at(size.width * 0.8f, size.height * 0.58f).z(1));
    }
}

// Starting from 3, the first two ticks show 2 and 1, and the third asks for new stock and stops
// the timer. Stopping matters: a timer left running would send the request again every second
// until the reply came.
void ShipEquipShopForm::updateTime() {
    --m_secondsLeft;
    if (m_secondsLeft > 0) {
        m_parts.countdown->setText(formatTimeInSecond(static_cast<unsigned>(m_secondsLeft)));
        return;
    }
    warehouse().refreshShipEquipShop(SHOP_REFRESH_TIMED);
    unschedule(&ShipEquipShopForm::updateTime);
}

void ShipEquipShopForm::onRefreshBtnClicked() {
    warehouse().refreshShipEquipShop(SHOP_REFRESH_BY_PLAYER);
}

void ShipEquipShopForm::onHangarClicked(BaseObject* sender, const vek::EventArg&) {
    auto* cell = static_cast<Hangar*>(sender);
    // Read before anything else changes. While the lesson waits for the first offer, a tap on any
    // window counts as a tap on that one, so the lesson cannot be led to another cell.
    const bool exchangeLesson = tutorial::isAt(kStepExchange) && !m_cells.empty();
    if (exchangeLesson) {
        m_guide.close();
        cell = m_cells.front();
    }
    // Closed before the selection is known, so a tap that takes the selection back, or lands on a
    // window without an offer, leaves no old details on show.
    infoAppear(*m_parts.infoBox, false);
    if (m_selection.tap(*cell)) {
        switch (cell->state()) {
            case HANGARSTATE_ITEM:
                openInfoBox(*m_parts.infoBox, *cell, *m_parts.panel, *m_parts.pageView);
                break;
            case HANGARSTATE_LOCKED: gui::showTipID("shop14"); break;
            default: break;
        }
    }
    // Comes after the info box has been opened, since the next step points at the button in it and
    // compares the price of the selected offer.
    if (exchangeLesson) onNewbieTask();
}

// Does nothing without a selected offer. The cell is not marked as taken here; that waits for the
// reply.
void ShipEquipShopForm::onBuyBtnClicked() {
    Hangar* cell = m_selection.cell();
    if (!cell || !cell->item()) return;
    const Item& offer = *cell->item();
    if (warehouse().purchaseShipEquip(offer.queryStr("itemID"), offer.queryStr("shopItemID"),
                                      json::asInt(*offer.m_config, "prestige"), 1,
                                      {this, [this] { m_askedPurchase = false; }})) {
        // Marks the next reply as the answer to this form's own purchase. It is set only if the
        // request was accepted, and the callback passed along with the request clears it.
        m_askedPurchase = true;
    }
}

// Replies

void ShipEquipShopForm::RefreshItemCB(const GBEventArg& arg) {
    const auto& result = arg.as<ShopRefreshResult>();
    // The cells may get other offers, so the details and the selection of the old ones go first.
    infoAppear(*m_parts.infoBox, false);
    m_selection.clear();
    if (warehouse().m_freeRefreshTimes != m_freeRefreshes) {
        m_freeRefreshes = warehouse().m_freeRefreshTimes;
        setRefreshBtn();
    }
    if (result.ok) refreshShipEquipShopView(result.windowOpened);
    // Taken over whatever the result, so the countdown follows the warehouse even when the stock
    // stays the same.
    m_secondsLeft = warehouse().m_restRefreshTime;
    // Shown at once rather than from the first tick on.
    if (m_secondsLeft > 0)
        m_parts.countdown->setText(formatTimeInSecond(static_cast<unsigned>(m_secondsLeft)));
    // A stock that the lesson asked for and did not get leaves it the way out.
    if ((result.ok || m_lessonStockAsked) && tutorial::isAt(kStepChooseOffer) && !m_sliding &&
        !m_guide.isOpen())
        onNewbieTask();
}

// Other screens buy too: only the merchant's own purchase settles its chosen offer.
void ShipEquipShopForm::BuyItemCB(const GBEventArg& arg) {
    // Reads the mark and clears it in one go, so one purchase settles one reply.
    if (!std::exchange(m_askedPurchase, false)) return;
    infoAppear(*m_parts.infoBox, false);
    if (Hangar* cell = m_selection.cell()) {
        cell->CancelTouch();
        // A purchase that failed only takes the selection mark off, and the offer stays.
        if (arg.as<bool>()) cell->setState(HANGARSTATE_EXCHANGED);
    }
    // The lesson goes on to the way out whether or not the purchase went through.
    if (tutorial::isAt(kStepLeave)) onNewbieTask();
}

// The merchant's lesson

void ShipEquipShopForm::onNewbieTask() {
    // Each call acts on one step: the branches are exclusive, so a step set inside one of them
    // waits for the next call.
    if (tutorial::isAt(kStepChooseOffer)) {
        if (m_cells.empty()) return;  // a shop without windows has nothing to point at
        if (m_cells.front()->state() != HANGARSTATE_ITEM) {
            // The stock shown since before the lesson may have sold its first window: the merchant, asked
            // again, offers the lesson's gun there, and the reply brings the lesson back here. If it still
            // has none, the lesson shows the way out instead of a hand on a window that sells nothing.
            if (!std::exchange(m_lessonStockAsked, true))
                return warehouse().refreshShipEquipShop(SHOP_REFRESH_TIMED);
            m_guide.explain(m_parts.exitButton, "newbieLater");
            return tutorial::setStep(kStepLeft);
        }
        m_guide.point(m_cells.front(), POINT_RIGHT);
        tutorial::setStep(kStepExchange);
    } else if (tutorial::isAt(kStepExchange)) {
        // Prestige spent elsewhere before the lesson cannot buy the cannon: the lesson shows the way out
        // instead of a hand on a purchase that would be refused.
        const Hangar* cell = m_selection.cell();
        // Having exactly the price is enough: with 100 prestige an offer at 100 goes on to the
        // exchange button, one at 101 to the way out.
        if (cell && cell->item() &&
            thePlayer().queryInt("prestige") < json::asInt(*cell->item()->m_config, "prestige")) {
            m_guide.explain(m_parts.exitButton, "newbieLater");
            return tutorial::setStep(kStepLeft);
        }
        m_guide.point(m_parts.infoBox->actionButton(), POINT_RIGHT);
        tutorial::setStep(kStepLeave);
    } else if (tutorial::isAt(kStepLeave)) {
        // Closes the hand on the exchange button before the guide opens again at the exit.
        m_guide.close();
        m_guide.explain(m_parts.exitButton, "newbie1");
        tutorial::saveStep(kStepLeft);
    }
}

engine::Rect ShipEquipShopForm::tipsStandAbove() const {
    return {};
}

std::vector<engine::Rect> ShipEquipShopForm::namesShown() const {
    // The box has width 0 while it is hidden, and then there are no names to report.
    if (const engine::Rect box = m_parts.infoBox->shownBox(); box.size.width > 0) return {box};
    return {};
}

// One strip across the whole panel, as tall as the refresh button and the three texts taken
// together. A button from 40 to 90 and texts from 30 to 60 give a strip that starts at 30 and is
// 60 high.
engine::Rect ShipEquipShopForm::tipsStandOffRow() const {
    const engine::Rect panel = m_parts.panel->boundingBoxToScene();
    const engine::Rect button = m_parts.refreshButton->boundingBoxToScene();
    float low = button.minY();
    float top = button.maxY();
    for (const gui::Widget* line : {m_parts.tradeLevelText, m_parts.countdownLabel, m_parts.countdown}) {
        const engine::Rect box = line->boundingBoxToScene();
        low = std::min(low, box.minY());
        top = std::max(top, box.maxY());
    }
    return {panel.minX(), low, panel.size.width, top - low};
}
