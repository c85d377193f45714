/*
 * Lists the plunder reports and carries out what their rows ask for. Entering the form requests
 * the list, and the reply brings filled rows in place of the empty ones from init. A row's tap
 * then opens the showroom, sends a robbery, offers another attempt or asks for the captain's
 * details. A reply is taken only while the flag of its request is up, and taking it lowers the
 * flag.
 */
#include "Classes/gui/scene/friends/ReportForm.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/RobTimes.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/ReportItem.h"
#include "Classes/gui/scene/friends/ReportRows.h"

namespace {

constexpr Size kBoardSize{948, 564};
constexpr Size kInnerSize{914, 532};
constexpr Vec2 kTitle{0.13f, 0.9f};
constexpr Vec2 kClose{0.96f, 0.93f};
constexpr float kCloseRaise = 5;
constexpr float kRowsDrop = 20;

// Asked of the player at each use, so the form never holds on to one list.
TreasureList& treasureList() {
    return thePlayer().currentTreasureList();
}

}  // namespace

// timeDis is an age in seconds: 30 sorts before 600, and both before the 0 of an empty row.
bool compareTime(const ReportItem* a, const ReportItem* b) {
    return a->timeDis != 0 && (b->timeDis == 0 || a->timeDis < b->timeDis);
}

bool ReportForm::init() {
    Form::init();
    auto* board = addPanel(this, "all_di6_", kAllPieces, kBoardSize, onScreenY(0, 0, ALIGN_CENTER));
    addImage(board, "showroom_zhanbao.png", at(board, kTitle.x, kTitle.y));
    addPanel(board, "all_di7_", kHollowPieces, kInnerSize, centreOf(board));
    addButton(board, "login_cha.png", at(board, kClose.x, kClose.y).offset(0, kCloseRaise), this,
              &ReportForm::onCloseClicked);
    m_rows = addReportRows(board, at(board, 0.5f, 0.5f).offset(0, -kRowsDrop));
    // Empty rows fill the board until the reports come.
    std::vector<ReportItem*> rows;
    for (int i = 0; i < kLeastReportRows; ++i) rows.push_back(makeRow());
    setRows(std::move(rows));

    listen(GBE_FIGHT_REPORTS, &ReportForm::onReportList);
    listen(GBE_ACTOR_INFO, &ReportForm::onActorInfo);
    listen(GBE_TREASURE_ROBBED, &ReportForm::onRevengeSucc);
    listen(GBE_ROB_TIMES_BOUGHT, &ReportForm::buyRobTimeSucc);
    return true;
}

void ReportForm::onEnter() {
    Form::onEnter();
    // Raised before the request goes out, so that the reply finds it up however soon it comes.
    m_askedReports = true;
    treasureList().requestList();
}

// Both events are bound on empty rows too, which have no button or name yet that could fire them.
ReportItem* ReportForm::makeRow() {
    auto* row = createInst<ReportItem>(getRoot(), kLightStripe);
    row->bindEvtSwitchState(this, &ReportForm::switchStateChanged);
    row->bindEvtActorInfo(this, &ReportForm::onActorInfoAsked);
    return row;
}

void ReportForm::setRows(std::vector<ReportItem*> rows) {
    m_rows->setItems(rows);
    m_rows->sortAs<ReportItem>(compareTime);
    stripeRows(*m_rows);
}

/// Every list gets rows of its own: a row is filled once.
void ReportForm::onReportList(const GBEventArg& arg) {
    // Reads and lowers the flag in one step, so a second reply does not rebuild the rows.
    if (!std::exchange(m_askedReports, false)) return;
    std::vector<ReportItem*> rows;
    for (const Json::Value& report : json::at(arg.json(), "repList"))
        rows.emplace_back(makeRow())->setValue(report);
    while (std::ssize(rows) < kLeastReportRows) rows.push_back(makeRow());
    setRows(std::move(rows));
}

void ReportForm::onCloseClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}

// What the rows ask for

void ReportForm::switchStateChanged(BaseObject* sender, const vek::EventArg&) {
    auto* row = dynamic_cast<ReportItem*>(sender);
    if (!row) return;
    // Remembered for buyRobTimeSucc, which has no sender to tell it the row.
    m_chosen = row;
    if (row->switchState == REPORT_OBSERVE) {
        ui().showShowRoomForm(row->treasureListId);
    } else if (thePlayer().queryInt("robTimes") >= 1) {
        revenge(*row);
    } else {
        // With no attempt left, one is offered instead. onRobTimeAsked raises the flag and the
        // last callback lowers it, so that a later purchase made elsewhere does not start this
        // robbery.
        robtimes::offerOne({this, &ReportForm::onRobTimeAsked}, "green_2",
                           {this, [this] { m_askedRobTime = false; }});
    }
}

void ReportForm::revenge(const ReportItem& row) {
    // Raised before sending; the callback lowers it again, after which onRevengeSucc ignores
    // robberies that this form did not send.
    m_askedRob = true;
    treasureList().sendRobTreasure(row.param1, row.fRID, {this, [this] { m_askedRob = false; }});
}

void ReportForm::onRobTimeAsked() {
    m_askedRobTime = true;
}

void ReportForm::onActorInfoAsked(BaseObject* sender, const vek::EventArg&) {
    auto* row = dynamic_cast<ReportItem*>(sender);
    if (!row) return;
    m_askedInfo = true;
    treasureList().requestActorInfo(row->fRID, {this, [this] { m_askedInfo = false; }});
}

// Replies

void ReportForm::onActorInfo(const GBEventArg& arg) {
    if (std::exchange(m_askedInfo, false)) ui().showActorInfo(arg.json());
}

// Carries on with the robbery that lacked an attempt: the remembered row is robbed without a
// second tap.
void ReportForm::buyRobTimeSucc() {
    if (!std::exchange(m_askedRobTime, false)) return;
    gui::showTipID("showroom06");
    if (m_chosen) revenge(*m_chosen);
}

void ReportForm::onRevengeSucc(const GBEventArg& arg) {
    if (!std::exchange(m_askedRob, false)) return;
    const Json::Value& reply = arg.json();
    // Any robFail but 0 means there is no battle to play: a tip says so and the form stays open
    // for another try.
    if (json::asInt(reply, "robFail") != 0) return gui::showTipID("showroom09");
    UIFactory::playSeaBattle(BATTLE_TYPE_ROB, reply);
    dispose();
}
