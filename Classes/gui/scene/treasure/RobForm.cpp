#include "Classes/gui/scene/treasure/RobForm.h"

#include <utility>

#include "Classes/MessageString.h"
#include "Classes/SimpleSound.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/RobTimes.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/BuyForm.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/TreasureItem.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kPieceBarSize{926, 154};
constexpr Size kPieceViewSize{840, 154};
constexpr int kPieceGap = 8;
constexpr int kPieceTopMargin = 22;
constexpr float kArrowInset = 23;
constexpr Size kPreyPanelSize{930, 408};
constexpr Size kPreyViewSize{888, 360};
constexpr engine::Rect kCardRect{0, 0, 168, 360};
constexpr float kCardGap = 8;
constexpr float kCardLineGap = 2;

// The tutorial's lesson on robbing: the first holder's rob button is pointed at, then pressed.
constexpr int kStepPointAtRob = 356;
constexpr int kStepRobPointedAt = 357;
constexpr int kStepRobbing = 358;
constexpr int kStepRobFought = 360;
constexpr int kStepLessonOver = 361;
constexpr char kRobLesson[] = "quest_lv_03";

TreasureList& treasures() {
    return treasure::ownList();
}

int robTimes() {
    return thePlayer().queryInt("robTimes");
}

}  // namespace

RobForm::RobForm(gui::Root* root, std::string treasureId)
    : WoodForm(root), m_treasureId(std::move(treasureId)) {}

bool RobForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("showroom_duobaobiaoti.png");
    buildWidgets();
    buildPieceRow();
    listen(GBE_TREASURE_FOUND, &RobForm::refresh);
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        // A search that failed shows the cards of the last one again, and its lesson's hand on them.
        if (failed.as<std::string>() == TreasureList::kFindCommand && m_requestPending) refresh();
    });
    listen(GBE_TREASURE_ROBBED, &RobForm::onRobTreasureSucc);
    listen(GBE_ROB_TIMES_BOUGHT, &RobForm::buyRobTimeSucc);
    listen(GBE_ACTOR_INFO, &RobForm::onActorInfo);
    return true;
}

void RobForm::buildWidgets() {
    m_parts = {frameParts()};
    m_parts.titleText = addText(m_board, tr("item433"), {"white_2", 24});
    m_parts.powerBar = addImage(m_board, "all_qianbicao.png");
    addText(m_parts.powerBar, thePlayer().queryStr("roleFightValue"), "white_3", centreOf(m_parts.powerBar));
    m_parts.robTimesLabel = addText(m_board, tr("showroom3"), {"white_2", 24});
    m_parts.robTimesBar = addImage(m_board, "all_smallcao.png");
    m_robTimesText = addText(m_parts.robTimesBar, "", "white_3", centreOf(m_parts.robTimesBar));
    showRobTimes();
    m_parts.addBtn = addButton(m_board, "all_jiahaoanniu.png", unplaced().z(1), this, &RobForm::onAddRobTime);

    m_parts.pieceBar = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kPieceBarSize);
    m_parts.pieceView = add<gui::PageView>(m_board, unplaced(), nullptr, kSlotCount, 1, kPieceViewSize.width,
                                           kPieceViewSize.height, kPieceGap, kPieceTopMargin);
    m_parts.pieceView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_parts.pieceView->bindEvtChangePage(this, [this] { showArrows(); });
    m_rightArrow = addImage(m_parts.pieceBar, "all_jiantou.png",
                            at(kPieceBarSize.width - kArrowInset, kPieceBarSize.height / 2).hidden());
    m_leftArrow = addImage(m_parts.pieceBar, "all_jiantou.png",
                           at(kArrowInset, kPieceBarSize.height / 2).rotated(180).hidden());

    m_parts.preyPanel = addPanel(m_board, "all_di6_", kAllPieces, kPreyPanelSize);
    m_preyView = add<gui::ScrollView>(m_parts.preyPanel, centreOf(m_parts.preyPanel), kPreyViewSize.width,
                                      kPreyViewSize.height, 1);
    m_preyView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_preyView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_preyView->m_fGapX = kCardGap;
    m_preyView->m_fGapY = kCardLineGap;
    m_hintText =
        addText(m_parts.preyPanel, tr("item389"), {"brown_1", 32}, centreOf(m_parts.preyPanel).hidden());
}

// Every set held fills a page: its pieces in the table's order, then empty slots.
void RobForm::buildPieceRow() {
    std::vector<TreasureItem*> buttons;
    for (const auto& record : treasures().m_treasures) {
        const Json::Value& extra = json::at(treasure::setEntry(record->queryStr("resID")), "extra");
        int pieces = 0;
        for (const std::string& pieceId : extra.getMemberNames()) {
            if (pieces == kSlotCount) break;
            auto* button = buttons.emplace_back(createInst<TreasureItem>(getRoot()));
            button->setItem(pieceId);
            button->bindEvtClick(this, &RobForm::onTreasureBtnClicked);
            ++pieces;
        }
        for (; pieces < kSlotCount; ++pieces)
            buttons.emplace_back(createInst<TreasureItem>(getRoot()))->setExisit(false);
    }
    if (!buttons.empty()) m_parts.pieceView->setItems(buttons);

    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (buttons[index]->treasureId() != m_treasureId) continue;
        m_parts.pieceView->gotoPage(m_parts.pieceView->getPageIdx(static_cast<int>(index)));
        buttons[index]->setClick(true);
        break;
    }
    showArrows();
}

void RobForm::showArrows() {
    const int page = m_parts.pieceView->getCurPage();
    m_leftArrow->setVisible(page > 0);
    m_rightArrow->setVisible(page < m_parts.pieceView->getPageIdx(m_parts.pieceView->itemNum() - 1));
}

std::vector<PreyItem*> RobForm::cards() const {
    return m_preyView->itemsAs<PreyItem>();
}

void RobForm::showRobTimes() {
    m_robTimesText->setText(std::to_string(robTimes()));
}

// Searching

void RobForm::sendFind() {
    m_requestPending = true;
    treasures().sendFindTreasure(m_treasureId);
    m_hintText->setText(tr("item389"));
    m_hintText->setVisible(true);
    m_preyView->setVisible(false);
}

void RobForm::refresh() {
    m_requestPending = false;
    m_preyView->clear();
    m_preyView->setVisible(true);
    std::vector<PreyItem*> found;
    for (const auto& holder : treasures().m_otherRoles) {
        auto* card = found.emplace_back(createInst<PreyItem>(getRoot(), kCardRect));
        card->setItem(holder->queryStr("rid"));
        card->bindEvtRobClick(this, &RobForm::onRobBtnClicked);
        card->bindEvtIconClick(this, &RobForm::onIconClicked);
    }
    if (!found.empty()) {
        m_preyView->setItems(found);
        m_hintText->setVisible(false);
    } else {
        m_hintText->setText(gui::getMessageStringID("showroom08"));
        m_hintText->setVisible(true);
    }
    for (TreasureItem* button : m_parts.pieceView->itemsAs<TreasureItem>())
        button->setItem(button->treasureId());

    if (m_bTouchEnabled) guideToFirstCard();
}

// Once the search has answered. A search that found nobody, or rob times spent before the lesson with none
// left to buy today, leave nothing to rob: the lesson shows the way out instead of holding the player on a
// list that can only say so, and stands ready for a later visit.
void RobForm::guideToFirstCard() {
    // A box over the screen has the touches: the hand comes once it closes and the screen is active again.
    if (m_requestPending || !tutorial::isAt(kStepPointAtRob) || !tutorial::isUncovered(*this)) return;
    if (cards().empty() || (robTimes() <= 0 && thePlayer().currentTreasureList().canBuyRobTime() <= 0)) {
        m_guide.explain(m_parts.exitBtn, "newbieLater");
        return;
    }
    m_guide.point(cards().front()->robButton(), POINT_RIGHT);
    tutorial::setStep(kStepRobPointedAt);
}

void RobForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kTheme);
    if (!m_requestPending) refresh();
    // A won rob ends the lesson even when it completes no set, whose reward would otherwise move it on.
    if (tutorial::isAt(kStepRobFought) && thePlayer().m_taskList->getIsTaskCompelte(kRobLesson))
        tutorial::setStep(kStepLessonOver);
    if (tutorial::isAt(kStepLessonOver)) dispose();
}

void RobForm::entry() {
    WoodForm::entry();
    // Cards of a stale search must not be lifted while the new one is under way: its reply replaces them.
    guideToFirstCard();
}

// The screen takes the lesson's overlay with it, and guides nothing more as it leaves.
void RobForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    m_bTouchEnabled = false;
    m_guide.close();
    WoodForm::onExitBtnClicked(sender, arg);
}

void RobForm::onTreasureBtnClicked(BaseObject* sender, const vek::EventArg&) {
    for (TreasureItem* button : m_parts.pieceView->itemsAs<TreasureItem>()) button->setClick(false);
    auto* pressed = static_cast<TreasureItem*>(sender);
    pressed->setClick(true);
    m_treasureId = pressed->treasureId();
    sendFind();
}

void RobForm::onIconClicked(BaseObject* sender, const vek::EventArg&) {
    m_askedInfo = true;
    treasures().requestActorInfo(static_cast<PreyItem*>(sender)->m_holderId,
                                 {this, [this] { m_askedInfo = false; }});
}

// The reports' screen asks for cards and robs too: each screen answers only the replies that it asked for.
void RobForm::onActorInfo(const GBEventArg& arg) {
    if (std::exchange(m_askedInfo, false)) ui().showActorInfo(arg.json());
}

// Robbing

void RobForm::onRobBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    std::string holderId = static_cast<PreyItem*>(sender)->m_holderId;
    if (robTimes() <= 0)
        return robtimes::offerOne({this, &RobForm::onRobTimeSent}, "green_2", robTimeEnded());
    if (thePlayer().m_warehouse->getFreeCellCount() == 0 &&
        treasure::ownList().isListComplete(m_treasureId)) {
        m_robTargetId = holderId;
        return gui::showMessageBoxID("showroom11", AlertHandler::onYes(this, &RobForm::onRobConfirm),
                                     MT_YESNO);
    }
    if (tutorial::isAt(kStepRobPointedAt)) {
        arg.handled = true;
        holderId = cards().front()->m_holderId;
        beginLessonsRob();
    }
    if (thePlayer().m_battleArray->getAdvCount() == 0) return gui::showTip("no formation !");
    if (!thePlayer().currentDock().m_usingShip) return gui::showTip("no sailing ship!");
    rob(holderId);
}

// A rob that completes a set in a full bag is asked first; once confirmed, it is the lesson's rob as well.
void RobForm::onRobConfirm() {
    if (robTimes() < 1) return robtimes::offerOne({this, &RobForm::onRobTimeSent}, "green_1", robTimeEnded());
    if (tutorial::isAt(kStepRobPointedAt)) beginLessonsRob();
    rob(m_robTargetId);
}

void RobForm::beginLessonsRob() {
    tutorial::setStep(kStepRobbing);
    m_guide.close();
}

void RobForm::rob(const std::string& holderId) {
    m_askedRob = true;
    treasure::ownList().sendRobTreasure(m_treasureId, holderId, {this, [this] { m_askedRob = false; }});
}

void RobForm::onRobTreasureSucc(const GBEventArg& arg) {
    if (!std::exchange(m_askedRob, false)) return;
    const Json::Value& reply = arg.json();
    const std::string robbed = json::asString(reply, "trID");
    for (TreasureItem* button : m_parts.pieceView->itemsAs<TreasureItem>()) {
        if (button->treasureId() == robbed) button->setItem(button->treasureId());
    }
    ui().m_lockType = LOCKSCREEN_NONE;
    showRobTimes();
    if (json::asInt(reply, "robFail") != 0) {
        // The lesson's holder no longer has the piece: its hand goes to the first holder of the new search,
        // once that has answered.
        if (tutorial::isAt(kStepRobbing)) {
            tutorial::setStep(kStepPointAtRob);
            sendFind();
        } else {
            treasures().sendFindTreasure(m_treasureId);
        }
        return gui::showTipID("showroom09");
    }
    treasures().sendFindTreasure(m_treasureId);
    // The lesson robs the weakest holder. A crew that loses even to that one, thinned by a dismissal or a
    // change of the formation, would be led back to the same rob at every start: the server keeps the step
    // past the fight, which leaves the role free until it wins a rob by its own way and the task gives the
    // reward.
    if (tutorial::isAt(kStepRobbing) && json::asInt(reply, "win") == 0)
        thePlayer().m_taskList->setClientSetNewbieStep(kStepRobFought);
    UIFactory::playSeaBattle(BATTLE_TYPE_ROB, reply);
}

// Rob times

void RobForm::onAddRobTime() {
    const int left = treasures().canBuyRobTime();
    if (left <= 0) return gui::showTipID("showroom10");
    if (gui::BuyForm* form = ui().showBuyForm(robtimes::kPrice, left * robtimes::kPrice)) {
        form->bindEvtBuy(this, [this] { buyRobTimes(1); });
        form->bindEvtBuyAll(this, [this] { buyRobTimes(treasures().canBuyRobTime()); });
    }
}

void RobForm::buyRobTimes(int count) {
    if (robtimes::buy(count, robTimeEnded())) onRobTimeSent();
}

void RobForm::onRobTimeSent() {
    m_requestPending = true;
    m_askedRobTime = true;
}

engine::Callback<> RobForm::robTimeEnded() {
    return {this, [this] { m_askedRobTime = false; }};
}

// The reports' screen buys rob times too: the rob screen shows its own times on any purchase, and says so
// only for its own.
void RobForm::buyRobTimeSucc() {
    if (!std::exchange(m_askedRobTime, false)) return showRobTimes();
    showRobTimes();
    gui::showTipID("showroom06");
}
