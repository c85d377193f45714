/*
 * Shows up to four reward tasks on offer, with a countdown to the next change, a button that
 * renews the offer and a button that buys more completions. Entering the form asks the task list
 * for the offer, and the reply fills the slots, the refresh button and the countdown, which asks
 * again when it runs out. Clicks only send requests; the numbers shown change when replies or the
 * slots' notifications arrive. The completions left and bought are kept in the player, so handlers
 * store them there before redrawing the label.
 */
#include "Classes/gui/scene/task/RewardTaskForm.h"

#include "Classes/Formatting.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/BuyForm.h"
#include "Classes/gui/scene/task/RewardTaskItem.h"
#include "Classes/gui/scene/task/TaskInfo.h"
#include "Classes/gui/scene/task/TaskNavigation.h"
#include "Classes/gui/widget/GoldBar.h"
#include "engine/base/NotificationCenter.h"

namespace {

constexpr float kTitleRowY = 0.95f;
constexpr float kFootRowY = 0.06f;
constexpr int kSlotCount = 4;
constexpr float kSlotSpacing = 230;

constexpr std::pair<const char*, const char*> kQualityWords[] = {
    {"task04", "green_1"}, {"task05", "blue_1"}, {"task06", "purple_1"}, {"task07", "orange_1"}};
// Matches the place of the orange word in kQualityWords, counted from 0.
constexpr int kOrangeQuality = 3;

constexpr int kRefreshPrice = 10;
constexpr int kCompletionPriceStep = 20;
constexpr char kShortOfGold[] = "main07";

enum OfferRequest : int { FETCH_OFFER = 0, RENEW_OFFER = 1 };

bool isOrange(const std::string& taskID) {
    return json::asInt(taskConfig(taskID), "level") == kOrangeQuality;
}

void renewOffer() {
    taskList().requestRewardList(RENEW_OFFER);
}

/// Each extra completion of a day costs one step more than the one before.
int priceOfCompletions(int count) {
    // With 2 already bought, 3 more cost 20 * (2 * 3 + 3 * 4 / 2) = 240, which is 60 + 80 + 100.
    // The halving is exact, since one of two neighbouring numbers is even.
    const int bought = thePlayer().queryInt("rtSupTimes");
    return kCompletionPriceStep * (bought * count + count * (count + 1) / 2);
}

// The price is worked out again at the moment of buying, from the count bought by then. Without
// enough gold no request is sent.
void buyCompletions(int count) {
    if (requireGold(priceOfCompletions(count), kShortOfGold)) taskList().addRewardTaskTime(count);
}

}  // namespace

// The widgets are built before the listeners are bound, because the handlers write to the labels
// and slots without checking them.
bool RewardTaskForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("quest_xsbt.png");
    buildTitleRow();
    buildFootRow();
    buildSlots();

    listen(GBE_REWARD_TASK_LIST, &RewardTaskForm::onRewardList);
    listen(GBE_REWARD_TASK_TIME_ADDED, &RewardTaskForm::onAddTaskTime);
    listen(GBE_REWARD_TASK_TIMES_UPDATED, &RewardTaskForm::onUpdateCompletetTimes);
    auto& notifications = engine::NotificationCenter::instance();
    notifications.addObserver(this, &RewardTaskForm::showCompletionsLeft, RewardTaskItem::kCompleted);
    notifications.addObserver(this, &RewardTaskForm::acceptTask, RewardTaskItem::kAccepted);
    return true;
}

void RewardTaskForm::buildTitleRow() {
    add<gui::GoldBar>(m_board, at(m_board, 0.33f, kTitleRowY));
    addText(m_board, tr("task01"), {"white_2", 24}, at(m_board, 0.56f, kTitleRowY));
    auto* plate = addImage(m_board, "all_smallcao.png", at(m_board, 0.75f, kTitleRowY));
    m_completionsLbl = addText(plate, "", "white_3", centreOf(plate));
    addButton(m_board, "all_jiahaoanniu.png", at(m_board, 0.8f, kTitleRowY), this,
              &RewardTaskForm::onAddClicked);
}

void RewardTaskForm::buildFootRow() {
    addImage(m_board, "all_tishi.png", at(m_board, 0.07f, kFootRowY));
    auto* hint = addText(m_board, tr("task03"), {"white_2", 20, 320}, at(m_board, 0.26f, kFootRowY));
    for (const auto& [wordKey, style] : kQualityWords) hint->addTagText(tr(wordKey), style);

    // The button's label stays blank until the first reply, when renewRefreshButton sets its text
    // and place.
    m_refreshBtn = addButton(m_board, "all_mianfei.png", at(m_board, 0.55f, kFootRowY), this,
                             &RewardTaskForm::onRefreshClicked);
    m_refreshLbl = addText(m_refreshBtn, "", {"yellow_2", 22});
    addImage(m_board, "all_lock.png", at(m_board, 0.7f, kFootRowY));
    addText(m_board, tr("item1"), "white_2", at(m_board, 0.8f, kFootRowY));
    m_countdownLbl = addText(m_board, "", "white_2", at(m_board, 0.92f, kFootRowY));
}

void RewardTaskForm::buildSlots() {
    auto* outer = addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, {930, 510}, centreOf(m_board).z(1));
    auto* inner = addPanel(outer, "all_di6_", kAllPieces, {930, 504}, centreOf(outer));
    for (int i = 0; i < kSlotCount; ++i) {
        // The slots' left edges stand at 7, 237, 467 and 697.
        auto* slot =
            add<RewardTaskItem>(inner, at(kSlotSpacing * i + 7, kBoardSize.height / 2).anchor(kLeft));
        // Holds the slot and not its task, so a click acts on the task that the slot has at that
        // moment, even after the offer has been renewed.
        slot->goBtn()->bindEvtClick(this, [this, slot] { onComeClicked(*slot); });
        m_slots.push_back(slot);
    }
    // Starts at 1 to put lines only between slots, at 232, 462 and 692, each 5 short of the next
    // slot's left edge.
    for (int i = 1; i < kSlotCount; ++i) {
        addTiled(inner, "all_fengexian.png", {gui::kAutoSize, 450},
                 at(inner, 0, 0.5f).offset(kSlotSpacing * i + 2, 0).anchor(kLeft));
    }
}

void RewardTaskForm::onEnter() {
    WoodForm::onEnter();
    taskList().requestRewardList(FETCH_OFFER);
}

void RewardTaskForm::onRewardList(const Json::Value& reply) {
    m_secondsToChange = json::asInt(reply, "refreshTime");
    m_freeRefreshes = json::asInt(reply, "freeRefreshTimes");
    renewRefreshButton();

    // Worked out afresh from each reply, since the loop below can only raise the flag.
    m_hasOrangeOffer = false;
    // Entries past the fourth are ignored. A shorter list leaves the remaining slots as they were.
    for (int i = 0; i < std::min(json::size(reply, "taskList"), kSlotCount); ++i) {
        const Json::Value& entry = json::at(reply, "taskList", i);
        m_slots[i]->setValue(entry);
        // Reads the task's ID back from the slot, so setValue has to come first. An orange task
        // counts only while it is still on offer; one in another state does not call for the
        // question before a refresh.
        m_hasOrangeOffer |=
            isOrange(m_slots[i]->taskID()) && json::asInt(entry, "state") == RewardTaskItem::OFFERED;
    }
    showCompletionsLeft();
    // Shown at once rather than from the first tick on.
    if (m_secondsToChange > 0) m_countdownLbl->setText(formatTimeInSecond(m_secondsToChange));
    // Started even when no time is left: the first tick then takes 0 to -1, stops the timer and
    // asks for the offer again.
    schedule(&RewardTaskForm::updateTime, 1);
}

void RewardTaskForm::updateTime() {
    if (--m_secondsToChange > 0) return m_countdownLbl->setText(formatTimeInSecond(m_secondsToChange));
    // Stopped before asking, or each further tick at or below zero would send another request. The
    // reply starts the countdown again.
    unschedule(&RewardTaskForm::updateTime);
    taskList().requestRewardList(FETCH_OFFER);
}

// Free refreshes show their number in brackets; without any, another picture and the price in gold
// take their place. The label is placed anew each time because the two pictures hold it at
// different points.
void RewardTaskForm::renewRefreshButton() {
    if (m_freeRefreshes > 0) {
        m_refreshBtn->setPicture("all_mianfei.png");
        m_refreshLbl->setText("(" + std::to_string(m_freeRefreshes) + ")");
        place(m_refreshLbl, at(m_refreshBtn, 0.84f, 0.6f));
    } else {
        m_refreshBtn->setPicture("all_shoudong.png");
        m_refreshLbl->setText(std::to_string(kRefreshPrice));
        place(m_refreshLbl, at(m_refreshBtn, 0.82f, 0.6f).offset(-3, 0));
    }
}

void RewardTaskForm::showCompletionsLeft() {
    m_completionsLbl->setText(std::to_string(thePlayer().queryInt("rtComplete")));
}

// The gold is checked before the question, so a player who cannot pay is not asked. The free count
// is not lowered here but comes with the next reply.
void RewardTaskForm::onRefreshClicked() {
    if (m_freeRefreshes < 0) return;
    if (m_freeRefreshes == 0 && !requireGold(kRefreshPrice, kShortOfGold)) return;
    if (!m_hasOrangeOffer) return renewOffer();
    // Renewing would replace an orange task still on offer, so the player has to confirm it first.
    gui::showMessageBoxID("quest30", AlertHandler::onYes(this, [] { renewOffer(); }), MT_YESNO);
}

void RewardTaskForm::onAddClicked() {
    // What the VIP level allows less what is already bought. With 5 allowed and 2 bought, 3 are on
    // sale, and the form offers one for 60 or all for 240.
    const int onSale = json::asInt(thePlayer().vipPower(), "rewardNum") - thePlayer().queryInt("rtSupTimes");
    if (onSale <= 0) return gui::showTipID("quest24");
    gui::BuyForm* offer = ui().showBuyForm(priceOfCompletions(1), priceOfCompletions(onSale));
    offer->bindEvtBuy(this, [] { buyCompletions(1); });
    offer->bindEvtBuyAll(this, [onSale] { buyCompletions(onSale); });
}

void RewardTaskForm::onComeClicked(const RewardTaskItem& slot) {
    // The slot belongs to this form, so its task ID is used before the form is disposed of.
    goToTask(slot.taskID(), WorldMap::AlwaysNew);
    dispose();
}

void RewardTaskForm::onAddTaskTime(const Json::Value& reply) {
    // Also raises the price of the next completion, as priceOfCompletions starts from this count.
    thePlayer().setSupTimes(json::asInt(reply, "rtSupTimes"));
    thePlayer().setRewardTime(json::asInt(reply, "rtComplete"));
    showCompletionsLeft();
}

void RewardTaskForm::onUpdateCompletetTimes(const Json::Value& reply) {
    thePlayer().setRewardTime(json::asInt(reply, "rtComplete"));
    showCompletionsLeft();
    // This reply carries the free refreshes too, so the button is redrawn along with the label.
    m_freeRefreshes = json::asInt(reply, "rtfreeRefresh");
    renewRefreshButton();
}

// Lowers the flag without waiting for a new list, so that onRefreshClicked renews without the
// question. A sender of another type casts to null and is ignored.
void RewardTaskForm::acceptTask(engine::Object* slot) {
    const auto* accepted = dynamic_cast<RewardTaskItem*>(slot);
    if (accepted && isOrange(accepted->taskID())) m_hasOrangeOffer = false;
}

engine::Rect RewardTaskForm::tipsStandAbove() const {
    // Before buildSlots has run there is no slot to measure, and an empty rectangle is returned.
    // The first slot can speak for the rest because all stand at the same height.
    return m_slots.empty() ? engine::Rect{} : m_slots.front()->actionBox();
}
