/*
 * Runs the screen on which trainees are picked and sent to train, leaving the differences between
 * grounds to virtual methods and the Look table. init() builds the widgets, selects the top card
 * and fills everything through update(). Clicks on portraits and mode buttons change m_selectedID
 * and m_selectedMode, from which the refresh methods redraw. The start button passes checks of
 * slots, gold, level and experience before sendTraining(). The events registered in init() then
 * report the outcome and refresh the screen.
 */
#include "Classes/gui/scene/training/TrainingGround.h"

#include <algorithm>

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "Classes/gui/scene/training/TraineeCard.h"
#include "Classes/gui/scene/training/TrainingItem.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kStripSize{932, 38};
constexpr Size kModePanelSize{938, 242};
constexpr Size kResultPanelSize{332, 220};
constexpr float kModePanelY = 134;
constexpr int kPageColumns = 3;
constexpr int kPageGap = 20;
constexpr int kPageRowGap = -2;
constexpr float kCardOffset = 8;

constexpr Placement kModeLock = at(265, 208).anchor(gui::kRight);
constexpr Placement kModeHeading = at(320, 208);
constexpr float kModeNameX = 40;
constexpr float kModeTimeX = 180;
constexpr float kModeTextY = 55;
constexpr float kAfterName = 12;
constexpr Placement kModeName = at(kModeNameX, kModeTextY).anchor(gui::kLeft);
constexpr Placement kModeTime = at(kModeTimeX, kModeTextY).anchor(gui::kLeft);
constexpr Placement kModeDes = at(40, 25).anchor(gui::kLeft);
// The four mode buttons start at x 38, 173, 308 and 443, as each is anchored on its left.
constexpr float kFirstModeX = 38;
constexpr float kModePitch = 135;
constexpr float kModeY = 126;
constexpr Placement kResultLock = at(710, 208).anchor(gui::kRight);
constexpr Placement kResultHeading = at(770, 206);
constexpr Placement kModeArrow = at(600, kModePanelSize.height / 2);
constexpr Placement kSeparator = at(kModePanelSize.width / 2, 186);
constexpr Placement kCostLabel = at(30, 142).anchor(gui::kLeft);
constexpr Placement kCoinIcon = at(85, 142).anchor(gui::kLeft);
constexpr float kCoinIconScale = 0.7f;
constexpr Placement kExpLabel = at(30, 100).anchor(gui::kLeft);
constexpr float kAfterLabel = 5;
constexpr float kStartButtonY = 40;
constexpr Vec2 kPriceOnButton{0.75f, 0.55f};
constexpr int kPanelTextSize = 22;
constexpr int kDesTextSize = 20;

/// The panel has room for one line of description; the item table breaks it for the narrower item panel.
std::string oneLine(std::string text) {
    // The text is taken by value, so the entry in the item table keeps its line breaks.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

// The order matters: initAdv() needs the page view, and update() writes to texts and buttons of
// all the panels and reads the selection that initAdv() makes.
bool TrainingGround::init() {
    if (!WoodForm::init()) return false;
    setTitleImg(m_look.title);
    // Copies the frame's own widgets into the base part of m_parts, so that layout() can hand the
    // frame and this form's widgets to the layer as one struct.
    static_cast<FrameParts&>(m_parts) = frameParts();
    buildTopRow();
    buildPages();
    buildModePanel();
    initAdv();
    onPersonBackMoved();  // the right arrow shows while the cards fill more than a page
    update();

    // Registered last, since the callbacks write to the widgets built above.
    listen(m_look.startedEvent, &TrainingGround::trainingCB);
    listen(m_look.slotAddedEvent, &TrainingGround::addTrainingCB);
    listen(m_look.speedUpEvent, &TrainingGround::upSpeedCB);
    listen(m_look.refusedEvent, [this] { update(); });
    listen(m_look.infoEvent, [this] { update(); });
    return true;
}

void TrainingGround::Exit() {
    stampCountdowns();
    WoodForm::Exit();
}

// The stamp must come before dispose(). The opener is a plain function pointer held in a
// parameter, so the final call uses no member of the form just disposed of.
void TrainingGround::switchTo(void (*open)()) {
    stampCountdowns();
    dispose();
    open();
}

// The effect and the stamp do not depend on a trainee being found, but the tip does. A third tag
// with the new level is added when lastLevel and level differ, for example 12 and 13; if both are
// 12, the plain tip appears.
void TrainingGround::announceResult() {
    if (m_pSelectedItem) m_pSelectedItem->playTrainedEffect();
    stampCountdowns();
    const JsonRecord* trained = selectedTrainee();
    if (!trained) return;
    FontStyleMap tags{{"*tag1*", {trained->queryStr("name"), nameStyle(*trained)}},
                      {"*tag2*", {trained->queryStr("earnExp"), "green_1"}}};
    if (trained->queryInt("lastLevel") == trained->queryInt("level"))
        return gui::showTipID(m_look.trainedTip, tags);
    tags["*tag3*"] = {trained->queryStr("level"), "red_2"};
    gui::showTipID(m_look.levelledUpTip, tags);
}

// Both ends are counted: from level 3 with a cap of 5 the rows 3, 4 and 5 are added up. A level
// above the cap gives 0. The table is reached through a member function pointer, so each ground
// can name its own.
int TrainingGround::expToCap(int level) const {
    const Json::Value& levels = (tables().*m_look.levelExpTable)();
    int need = 0;
    for (int each = level; each <= levelCap(); ++each) {
        need += json::asInt(levels.get(std::to_string(each), {}), m_look.levelExpColumn);
    }
    return need;
}

// Building

void TrainingGround::buildTopRow() {
    m_parts.moneyBar = makeMoneyBar();
    m_parts.slotLabel = addText(m_board, tr(m_look.slotLabelKey), "white_2");
    m_parts.slotCountBack = addImage(m_board, "all_smallcao.png");
    m_parts.slotCountText = addText(m_parts.slotCountBack, "", "white_3", centreOf(m_parts.slotCountBack));
    m_parts.extendBtn =
        addButton(m_board, "all_jiahaoanniu.png", {}, this, &TrainingGround::onExtendBtnClicked);
    m_parts.switchBtn = makeSwitchBtn();
}

void TrainingGround::buildPages() {
    m_parts.pageView = add<gui::PageView>(m_board, unplaced().z(2), m_look.pageBack, nullptr, kPageColumns, 1,
                                          kPageGap, kPageRowGap);
    m_parts.pageView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_parts.pageView->m_itemOffset.x = kCardOffset;
    m_parts.pageView->bindEvtChangePage(this, &TrainingGround::onPersonBackMoved);
    m_parts.nextArrow = addImage(m_board, "all_jiantou.png", unplaced().z(2));
    // The arrow picture is shared, turned by 180 degrees for the way back, and hidden because the
    // view opens on its first page.
    m_parts.prevArrow = addImage(m_board, "all_jiantou.png", unplaced().z(2).rotated(180).hidden());
    m_parts.strip = addStrip(m_board, "training_tiao_zuo.png", "training_tiao_zhong.png", kStripSize);
}

void TrainingGround::buildModePanel() {
    auto* panel = addPanel(m_board, "all_di2_", gui::kCornerEdgeAndCentre, kModePanelSize,
                           at(WoodForm::kBoardSize.width / 2, kModePanelY));
    addImage(panel, "all_lock.png", kModeLock);
    addImage(panel, "training_jiabei.png", kModeHeading);
    m_pModeNameText = addText(panel, tr("training02"), {"brown_1", kPanelTextSize}, kModeName);
    m_pModeTimeText = addText(panel, tr("training03"), {"brown_1", kPanelTextSize}, kModeTime);
    m_pModeDesText = addText(panel, "", {"brown_1", kDesTextSize}, kModeDes);
    // Each button reports to the same handler, which tells them apart by their item id.
    for (int i = 0; i < kModeCount; ++i) {
        m_modeItems[i] =
            add<TrainingItem>(panel, at(kFirstModeX + kModePitch * i, kModeY).anchor(gui::kLeft));
        m_modeItems[i]->bindEvtClick(this, &TrainingGround::onItemBtnClicked);
    }
    for (int i = 0; i < kModeCount; ++i) m_modeItems[i]->setItem(m_look.modes[i]);
    buildResultPanel(panel);
    addImage(panel, "training_jiantou.png", kModeArrow);
    addImage(panel, "training_fengexian.png", kSeparator);
}

void TrainingGround::buildResultPanel(gui::Widget* modePanel) {
    // Anchored on its right at x 928, the panel of width 332 begins at x 596, just left of the
    // arrow's centre at 600.
    auto* result = addPanel(modePanel, "training_", gui::kCornerEdgeAndCentre, kResultPanelSize,
                            at(kModePanelSize.width - 10, kModePanelSize.height / 2).anchor(gui::kRight));
    addImage(modePanel, "all_lock.png", kResultLock);
    addImage(modePanel, m_look.resultHeading, kResultHeading);
    addText(result, tr("training04"), {"white_3", kPanelTextSize}, kCostLabel);
    auto* coin = addImage(result, "all_yinbi.png", kCoinIcon.scaled(kCoinIconScale));
    m_pCoinText = addText(result, "", {"white_3", kPanelTextSize}, rightOf(coin, kAfterLabel));
    auto* expLabel = addText(result, tr("training05"), {"white_3", kPanelTextSize}, kExpLabel);
    expLabel->addTagText(tr("training06"), "red_2");
    m_pExpText = addText(result, "", {"green_3", kPanelTextSize}, rightOf(expLabel, kAfterLabel));
    m_pTrainingBtn = addButton(result, m_look.startPicture, at(kResultPanelSize.width / 2, kStartButtonY),
                               this, &TrainingGround::onTrainingBtnClick);
    // The text starts as a number because onTrainingBtnClick() parses it while it is visible;
    // updateAttr() writes numbers there too.
    m_pPriceText = addText(m_pTrainingBtn, "0", "yellow_2", at(m_pTrainingBtn, 0.9f, 0.5f));
}

/// The cards stand training ones first, then by level and experience; equals keep the order of the list.
void TrainingGround::initAdv() {
    std::vector<TraineeCard*> made = makeCards();
    for (TraineeCard* card : made) {
        card->portrait()->bindEvtClick(this, &TrainingGround::onPersonBtnClicked);
        card->bindEvtTimeEnd(this, &TrainingGround::onTrainingTimeEnd);
    }
    gui::PageView* view = m_parts.pageView;
    view->setItems(made);
    // Two passes build one order: level and experience first, training state second. This relies
    // on the second pass leaving cards of equal state as they were, otherwise the level order
    // would be lost.
    view->sort([](gui::Widget* a, gui::Widget* b) {
        const auto* first = static_cast<TraineeCard*>(a);
        const auto* second = static_cast<TraineeCard*>(b);
        return first->m_level != second->m_level ? first->m_level > second->m_level
                                                 : first->m_exp > second->m_exp;
    });
    view->sort([](gui::Widget* a, gui::Widget* b) {
        return static_cast<TraineeCard*>(a)->m_trainState > static_cast<TraineeCard*>(b)->m_trainState;
    });
    // Without cards the id stays empty and m_pSelectedItem null, which later steps have to allow
    // for.
    if (made.empty()) return;
    // Taken after the sorts, so the first selection is the card at the front of the first page.
    m_pSelectedItem = view->itemAt<TraineeCard>(0);
    m_selectedID = m_pSelectedItem->id();
    view->movetoFirstPage();
}

std::vector<TraineeCard*> TrainingGround::cards() const {
    return m_parts.pageView->itemsAs<TraineeCard>();
}

// Refreshing

void TrainingGround::update() {
    if (m_updating) {
        m_updateAgain = true;
        return;
    }
    m_updating = true;
    do {
        m_updateAgain = false;
        updateCount();
        updateAdv();
        updateAttr();
    } while (m_updateAgain);
    m_updating = false;
}

void TrainingGround::updateCount() {
    const Slots owned = slots();
    m_parts.slotCountText->setText(std::to_string(owned.inUse) + "/" + std::to_string(owned.owned));
}

void TrainingGround::updateAdv() {
    const std::vector<TraineeCard*> shown = cards();
    for (int i = 0; i < std::ssize(shown); ++i) {
        const engine::Ptr<TraineeCard> card = shown[i];
        card->updateItem();
        // This may find that a countdown has run out, which leads through onTrainingTimeEnd() back
        // to update() while this loop is still going.
        card->checkTraining();
        card->setClick(card->id() == m_selectedID);
        card->setAttrPos(i);
    }
}

// Redraws all that depends on the chosen mode and trainee. It must also work with no trainee, as
// update() calls it for an empty list too.
void TrainingGround::updateAttr() {
    for (TrainingItem* mode : m_modeItems) mode->setClick(mode->itemID() == m_selectedMode);

    // The cast drops any fraction from the display, while startTraining() sends the full value.
    const std::string hours = std::to_string(static_cast<int>(Team::getTrainingEffect(m_selectedMode)));
    m_pModeTimeText->setText(tr("training03") + hours + tr("training11"));
    m_pModeTimeText->addTagText(tr("item112") + hours + tr("training11"), "green_2");

    const Json::Value& items = tables().item();
    // The empty id of the basic mode, or one the item table lacks, falls back to the plain texts
    // of m_look.
    const bool listed = !m_selectedMode.empty() && items.isMember(m_selectedMode);
    const Json::Value entry = listed ? items[m_selectedMode] : Json::Value();
    m_pModeDesText->setText(listed ? oneLine(json::asString(entry, "des")) : tr(m_look.plainDesKey));
    m_pModeNameText->setText(listed ? json::asString(entry, "name") : tr(m_look.plainNameKey));
    // A long name pushes the time along rather than run into it.
    const float timeX = std::max(kModeTimeX, kModeNameX + m_pModeNameText->getWidth() + kAfterName);
    // The name must already be set, since its width is measured. Up to a width of 128 the time
    // stays at x 180; a name 150 wide moves it to 40 + 150 + 12 = 202.
    place(m_pModeTimeText, at(timeX, kModeTextY));
    for (TrainingItem* mode : m_modeItems) mode->updateItem();

    const int gain = shownGain();
    m_pExpText->setText(gain > 0 ? std::to_string(gain) : "");
    const int cost = coinCost();
    m_pCoinText->setText(std::to_string(cost));
    // A cost equal to the coins in hand still counts as affordable and stays green.
    m_pCoinText->setKey(cost > thePlayer().queryInt("coin") ? "red_2" : "green_3");

    // The basic mode uses no item, so it counts as held. For the others one item in the bag is
    // enough; with none, the button changes to its purchase picture and shows the price.
    const bool held = m_selectedMode.empty() || thePlayer().m_kitbag->getGoodsItemCount(m_selectedMode) > 0;
    m_pTrainingBtn->setPicture(held ? m_look.startPicture : m_look.buyStartPicture);
    m_pPriceText->setVisible(!held);
    if (!held) {
        m_pPriceText->setText(std::to_string(listed ? json::asInt(entry, "money") : 0));
        place(m_pPriceText, at(m_pTrainingBtn, kPriceOnButton.x, kPriceOnButton.y));
    }
    // The null test has to come first, because canTrain() may use the selected trainee without
    // checking it.
    m_pTrainingBtn->setEnable(selectedTrainee() && canTrain());
}

// Choosing

void TrainingGround::onItemBtnClicked(BaseObject* sender, const vek::EventArg&) {
    m_selectedMode = static_cast<TrainingItem*>(sender)->itemID();
    updateAttr();
}

// Relies on the portrait being a direct child of its card. The id is set before updateAdv(), which
// marks the chosen card by comparing ids.
void TrainingGround::onPersonBtnClicked(BaseObject* sender, const vek::EventArg&) {
    auto* portrait = static_cast<gui::PersonBtn*>(sender);
    m_selectedID = portrait->m_personID;
    m_pSelectedItem = static_cast<TraineeCard*>(portrait->getParent());
    updateAdv();
    updateAttr();
}

/// The left arrow while a page lies to the left, the right one while one lies to the right.
void TrainingGround::onPersonBackMoved() {
    gui::PageView* view = m_parts.pageView;
    const int page = view->getCurPage();
    // An empty view is treated as having page 0 alone, so getPageIdx() is not asked about index -1
    // and both arrows stay hidden.
    const int lastPage = view->itemNum() > 0 ? view->getPageIdx(view->itemNum() - 1) : 0;
    m_parts.prevArrow->setVisible(page > 0);
    m_parts.nextArrow->setVisible(page < lastPage);
}

// Slots

void TrainingGround::onExtendBtnClicked() {
    // Clears a wish left over from an earlier offer of the start button, so a slot bought here
    // does not start a training.
    m_trainAfterExtend = false;
    const Slots owned = slots();
    if (owned.owned < owned.limit) {
        gui::showMessageBoxID(m_look.slotOffer, tag1(owned.price, "green_2"),
                              AlertHandler::onYes(this, &TrainingGround::confirmSlot), MT_YESNO);
    } else {
        gui::showTipID(m_look.slotLimit);
    }
}

void TrainingGround::confirmSlot() {
    // The price is read again when the player agrees, so the gold check uses the current one even
    // if it changed while the box was open.
    if (requireGold(slots().price, m_look.slotCharge)) buySlot();
}

void TrainingGround::addTrainingCB() {
    gui::showTipID(m_look.slotAdded);
    updateCount();
    // Goes through the whole start check again, including the test for a free slot, rather than
    // sending the training directly.
    if (m_trainAfterExtend) onTrainingBtnClick();
}

// Training

void TrainingGround::onTrainingBtnClick() {
    if (const Slots owned = slots(); owned.inUse >= owned.owned) {
        if (owned.limit == owned.owned) return gui::showTipID(m_look.allBusyAtLimit);
        m_trainAfterExtend = m_look.startsAfterPurchase;
        return gui::showMessageBoxID(m_look.allBusyOffer, tag1(owned.price, "green_2"),
                                     AlertHandler::onYes(this, &TrainingGround::confirmSlot), MT_YESNO);
    }
    // The visible price is the sign that the mode's item is missing, so gold is needed for it.
    if (m_pPriceText->isVisible() && !requireGold(std::stoi(m_pPriceText->getRawText()), "training03"))
        return;

    const JsonRecord* trainee = selectedTrainee();
    if (!trainee) return;
    const int level = trainee->queryInt("level");
    const int exp = trainee->queryInt("exp");
    const int cap = levelCap();
    // At the cap, a bar of 500 with 499 earned leaves 1 and is refused, while 498 leaves 2 and
    // passes. Below the cap this test never refuses.
    if (level > cap || (level == cap && maxExpAtCap(*trainee) - exp <= 1)) {
        return gui::showTipID(m_look.levelCapped);
    }
    // With 50 earned, a gain of 200 and 1000 needed up to the cap, 250 is below 1000 and the
    // training starts at once. A sum that reaches or passes the need asks first.
    if (expectedGain() + exp < expToCap(level)) return startTraining();
    gui::showMessageBoxID(m_look.littleExp, AlertHandler::onYes(this, &TrainingGround::startTraining),
                          MT_YESNO);
}

// May run later, as the answer to a message box, so the trainee is looked up again and the mode is
// the one chosen by then.
void TrainingGround::startTraining() {
    if (selectedTrainee()) sendTraining(Team::getTrainingEffect(m_selectedMode));
}

void TrainingGround::trainingCB() {
    announceResult();
    update();
}

void TrainingGround::upSpeedCB() {
    if (m_look.speedUpTip) gui::showTipID(m_look.speedUpTip);
    update();
}
