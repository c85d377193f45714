/*
 * Puts a dock's ships on cards in a scrolling list, followed by places for building more, and for
 * the player's own dock shows the shared stores with a running countdown. init makes the fixed
 * widgets and binds the game events; onActive settles finished training and then calls onCreate,
 * which builds the cards anew. shownDock decides whose ships are listed, while the supply line
 * reads the player's own dock. m_cards mirrors the list's items, so later updates go through it
 * rather than through the dock.
 */
#include "Classes/gui/scene/shipyard/ShipyardForm.h"

#include <cstdio>

#include "Classes/GlobalData.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/scene/shipyard/ShipBuildItem.h"
#include "Classes/gui/scene/shipyard/ShipItem.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/widget/ShipEnduBar.h"
#include "Classes/gui/widget/ShipFoodBar.h"
#include "Classes/gui/widget/ShipSupply.h"
#include "engine/base/Clock.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_chuanwu.jpg";
constexpr char kCardPicture[] = "shipyard_liebiao.png";
constexpr Size kBarSize{120, 30};
constexpr Size kListBackSize{926, 548};
constexpr float kListBackTop = 35;
constexpr float kCardOverlap = -2;
constexpr Vec2 kCardOffset{1, -20};
constexpr float kSupplySeconds = 1;
/// The places come in rows of three.
constexpr int kCardsInView = 3;
// Three of these make the list 1 - 2 + 2 * 301 + 303 = 904 wide.
constexpr float kCardWidth = 303;
// As wide as the cards that it shows at a time, so that no sliver of the next shows at its end.
constexpr Size kListSize{
    kCardOffset.x + kCardOverlap + (kCardsInView - 1) * (kCardWidth + kCardOverlap) + kCardWidth, 548};

constexpr char kBuildFeature[] = "build";
constexpr char kTrainingFeature[] = "training";

/// The ships on show: the visited friend's during a visit.
Dock& dock() {
    return shownDock();
}

bool visiting() {
    return thePlayer().m_friendState;
}

/// Whether the player is held back by level from a feature of new_func_level.
bool belowFeatureLevel(const char* feature) {
    // A player without the limit passes at any level. For a limited one with level 10 required, 9
    // is held back and 10 is not.
    return thePlayer().getIsLimit() && thePlayer().level() < featureLevel(feature);
}

}  // namespace

// The full flag wins over the seconds. Minutes are not folded into hours: 75 seconds give 01:15
// and 3600 give 60:00.
std::string ShipyardForm::supplyTimeText(bool full, int seconds) {
    if (full) return tr("ship19");
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

bool ShipyardForm::init() {
    if (!WoodForm::init()) return false;
    static_cast<FrameParts&>(m_parts) = frameParts();
    m_parts.background = addImage(this, kBackground, unplaced().z(-1));
    setTitleImg("shipyard_chuanwu.png");
    m_parts.titleImg = m_titleImg;
    if (!visiting()) buildSupply();
    m_parts.trainingBtn =
        addButton(m_board, "training_xh.png", unplaced().z(1), this, &ShipyardForm::onShipTrainingBtnClicked);

    const Size board = m_board->getContentSize();
    addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kListBackSize,
             at(static_cast<int>(board.width / 2), kListBackTop).anchor(kBottom));
    m_parts.cardList = add<gui::ScrollView>(m_board, unplaced().z(1), kListSize.width, kListSize.height, 1);
    m_parts.cardList->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_parts.cardList->m_fGapX = kCardOverlap;
    m_parts.cardList->m_fOffsetX = kCardOffset.x;
    m_parts.cardList->m_fOffsetY = kCardOffset.y;
    m_parts.cardList->m_iClipMode = gui::CLIP_HORIZONTALLY;

    listen(GBE_SHIP_SET_SAIL, &ShipyardForm::onSetSailSuccess);
    listen(GBE_SHIP_ABANDONED, &ShipyardForm::onAbandonSuccess);
    listen(GBE_SHIPYARD_REFRESH, &ShipyardForm::onCreate);
    return true;
}

// The supply widgets are made together or not at all, so a null test of one stands for the four.
void ShipyardForm::buildSupply() {
    m_parts.foodBar = add<ShipFoodBar>(m_board, unplaced().z(1), kBarSize);
    m_parts.enduBar = add<ShipEnduBar>(m_board, unplaced().z(1), kBarSize);
    m_parts.supplyTime = addText(m_board, "00:00", "white_1", unplaced().z(1));
    // Replaces the placeholder at once instead of a second later, when the schedule first fires.
    // supplyTime must exist by now.
    updateSupplyTime(0);
    m_parts.supplyBtn =
        addButton(m_board, "all_jiahaoanniu.png", unplaced().z(1), this, &ShipyardForm::onSupplyClick);
    schedule(&ShipyardForm::updateSupplyTime, kSupplySeconds);
}

void ShipyardForm::onCreate() {
    if (!m_parts.cardList) return;
    const int berths = dock().m_shipMaxCount;
    // Rounds the berths up to whole rows: 4 berths give (4 + 2) / 3 * 3 = 6 places, and 0 give
    // none.
    const int places = (berths + kCardsInView - 1) / kCardsInView * kCardsInView;
    const int ships = static_cast<int>(dock().m_ships.size());
    const bool buildClosed = belowFeatureLevel(kBuildFeature);
    std::vector<gui::Widget*> cards;
    for (int i = 0; i < std::max(places, ships); ++i) {
        if (i < ships) {
            auto* card = createInst<ShipItem>(getRoot(), kCardPicture, dock().m_ships[i].get());
            card->bindEvtClick(this, &ShipyardForm::onShipItemClicked);
            cards.push_back(card);
            continue;
        }
        auto* slot = createInst<ShipBuildItem>(getRoot(), kCardPicture);
        // Slots past the berths just fill up the row: with 4 berths, the fifth and sixth get no
        // build handler.
        if (i < berths) {
            slot->setCanBuild(true);
            slot->bindEvtBuild(this, &ShipyardForm::onBuildClick);
        }
        if (thePlayer().getIsLimit()) slot->buildButton()->disabled = buildClosed;
        cards.push_back(slot);
    }
    // With nothing to show, the earlier cards and m_cards both stay, so the two still agree.
    if (cards.empty()) return;
    m_cards = cards;
    m_parts.cardList->setItems(cards);
}

void ShipyardForm::onActive(void* data) {
    WoodForm::onActive(data);
    if (thePlayer().getIsLimit()) m_parts.trainingBtn->disabled = belowFeatureLevel(kTrainingFeature);
    // Settled first, so that the cards are built from ships whose finished training has already
    // been ended.
    catchUpTraining();
    onCreate();
}

// Brings each training ship up to date from the dock's reference time, and ends the training of
// those with no time left, lowering the dock's use count once for each.
void ShipyardForm::catchUpTraining() {
    Dock& shown = dock();
    bool anyTraining = false;
    for (const auto& ship : shown.m_ships) {
        if (!ship->m_isTraining) continue;
        anyTraining = true;
        ship->setShipTrainingTime(shown.m_trainingRefTime);
        if (ship->getLeaveTime() != 0) continue;
        shown.reduceShipTrainingUseCount();
        ship->setLeaveTime(0);
        ship->m_isTraining = false;
    }
    // Moved on after the loop, because every training ship must be measured from the same earlier
    // moment. Without any training the old time stays.
    if (anyTraining) shown.m_trainingRefTime = engine::Clock::wallSeconds();
}

void ShipyardForm::updateSupplyTime(float) {
    const Dock& own = thePlayer().currentDock();
    m_parts.supplyTime->setText(supplyTimeText(own.isFullState(), own.queryInt("shipRecoverTime")));
}

void ShipyardForm::onSupplyClick() {
    offerShipSupply(this, "green_2");
}

void ShipyardForm::onShipItemClicked(BaseObject* sender, const vek::EventArg&) {
    if (visiting()) return;
    Ship* ship = static_cast<ShipItem*>(sender)->ship();
    if (ship) desktop().replaceRoot(engine::create<ShipdeployScene>(ship));
}

void ShipyardForm::onBuildClick() {
    ExitWithAction({this, &ShipyardForm::BuildShip});
}

void ShipyardForm::BuildShip() {
    ui().showBuildShipForm();
    dispose();
}

void ShipyardForm::onShipTrainingBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (m_parts.trainingBtn->disabled) return showFeatureLevelTip(kTrainingFeature);
    arg.handled = true;
    desktop().popToRoot();
    ui().showShipTrainingForm();
}

void ShipyardForm::Exit() {
    unschedule(&ShipyardForm::updateSupplyTime);
    desktop().popRoot();
}

engine::Rect ShipyardForm::tipsStandAbove() const {
    // The ships' cards come first, and all of them hold their figures at one height.
    const auto* card = m_cards.empty() ? nullptr : dynamic_cast<const ShipItem*>(m_cards.front());
    // An empty list, or a build slot in front because the dock has no ships, gives an empty
    // rectangle.
    return card ? card->rowsBox() : engine::Rect{};
}

void ShipyardForm::onSetSailSuccess() {
    const Ship* sailing = thePlayer().currentDock().m_usingShip;
    if (sailing) gui::showTipID("ship05", tag1(sailing->queryStr("name"), ""));
    // The tip names the ship of the player's own dock, but the marks compare with the dock on
    // show, which may be a friend's.
    const Ship* inUse = dock().m_usingShip;
    // The cards that were built, not the dock's list: a reply may have added ships since.
    for (gui::Widget* widget : m_cards) {
        // Build slots fail the cast and are skipped. The test for a card without a ship matters
        // when no ship is in use: null would equal null and mark it as sailing.
        if (auto* card = dynamic_cast<ShipItem*>(widget))
            card->setOnSail(card->ship() && card->ship() == inUse);
    }
}

void ShipyardForm::onAbandonSuccess(const GBEventArg& arg) {
    gui::showTipID("ship04", {{"*tag1*", {arg.as<std::string>(), ""}},
                              {"*tag2*", {std::to_string(GlobalData::instance()->abandonAmount), ""}}});
    onCreate();
}
