/*
 * Drives the report form: its rows, the player card and show room they lead to, and the rob a row
 * can start. A tap on a rob button sends robTreasure, whose success replaces the reports with a
 * sea battle; with no tries left, the form first offers to buy one through robSupply and then
 * sends the rob itself. Several tests send the same requests from outside the form, which must
 * leave their answers alone. The state for the buying tests is set on the server before a new
 * login.
 */
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"
#include "Classes/gui/scene/friends/ReportForm.h"
#include "Classes/gui/scene/friends/ReportItem.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/friends/FriendsJourney.h"

namespace {

/// The rows of the lists in sight, also those that wait below for the list to scroll.
std::vector<ReportItem*> filledRows() {
    std::vector<ReportItem*> rows;
    for (const gui::ScrollView* list : FriendsJourney::all<gui::ScrollView>())
        std::ranges::copy(list->itemsAs<ReportItem>(), std::back_inserter(rows));
    // A row whose timeDis is 0 counts as empty, so a seeded report needs another value to be found
    // here.
    std::erase_if(rows, [](const ReportItem* row) { return row->timeDis == 0; });
    return rows;
}

// Gives the first row, in list order, that shows the button, or null. The row belongs to the form,
// so whatever is needed after the form closes must be copied out first.
ReportItem* rowOfKind(const std::string& button) {
    for (ReportItem* row : filledRows()) {
        if (FriendsJourney::sees(picture(button).within(row))) return row;
    }
    return nullptr;
}

class ReportsJourney : public FriendsJourney {
protected:
    void openReports() {
        ui().createReportForm();
        form<ReportForm>();
        wait(0.5);
    }

    // Changes the veteran on the server, then logs in again and opens the reports.
    void reopenReportsAfter(const std::function<void(server::Command&)>& change) {
        // The change comes before the new login, so that the client starts from the changed state.
        // The record of requests starts anew too, which lets the tests count from zero after each
        // reopening.
        editRole(As::Veteran, change);
        quit();
        arrive(As::Veteran);
        openReports();
    }
};

TEST_F(ReportsJourney, ReportsAreListedNewestFirstAndNameTheirCaptains) {
    tap(picture("main_haojiao.png"));
    form<ReportForm>();
    wait(0.5);
    EXPECT_EQ(requests("getFightReport").size(), 1u);
    const std::vector<ReportItem*> rows = filledRows();
    ASSERT_EQ(rows.size(), 7u);
    // timeDis is smallest for the newest report, so ascending order means newest first.
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, [](const ReportItem* row) { return row->timeDis; }));
    EXPECT_TRUE(sees(textKey("plunder15")));
    EXPECT_TRUE(sees(text(tr("plunder11") + tr("plunder12") + "3" + tr("plunder13"))));
    EXPECT_TRUE(sees(text("1" + tr("plunder2"))));
    for (const char* button : {"showroom_chakan.png", "showroom_zaizhan.png", "showroom_fuchou.png"}) {
        EXPECT_NE(rowOfKind(button), nullptr) << button;
    }
    shot("reports");

    const ReportItem* first = rows.front();
    tap(first->nameText());
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), first->fRID);
    closeCard();

    // Another screen's request for a captain is none of this form's business.
    const size_t asked = requests("getFriendInfo").size();
    thePlayer().m_treasureList->requestActorInfo(first->fRID);
    wait(0.5);
    // The count shows that the request did go out, so the absence of a card is the form's doing
    // and not that of a request never sent.
    EXPECT_EQ(requests("getFriendInfo").size(), asked + 1);
    EXPECT_FALSE(sees(ofClass<PlayerInfoForm>()));

    // The report of a robbery that failed leads to the show room of the piece's set, over the reports.
    const auto seen = std::ranges::find_if(rows, [](const ReportItem* row) {
        // Not every row with a report names a treasure set, and the show room needs one to open.
        // The cast only serves within(), as the lambda takes the row as const.
        return !row->treasureListId.empty() &&
               FriendsJourney::sees(picture("showroom_chakan.png").within(const_cast<ReportItem*>(row)));
    });
    ASSERT_NE(seen, rows.end());
    tap(picture("showroom_chakan.png").within(*seen));
    form<ShowRoomForm>();
    EXPECT_TRUE(sees(ofClass<ReportForm>()));
    wait(1);
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ShowRoomForm>());

    tap(picture("login_cha.png"));
    expectGone(ofClass<ReportForm>());
}

TEST_F(ReportsJourney, ARobberIsRobbedBackInASeaBattle) {
    openReports();
    // A rob that another screen sent is none of this form's business.
    answerNext("robTreasure", R"({"robFail": 0})");
    // The scripted answer is a success, and the same form would open the battle for a rob of its
    // own. Here it has to stay as it is.
    thePlayer().currentTreasureList().sendRobTreasure("bw_1_1", filledRows().front()->fRID);
    wait(0.5);
    EXPECT_FALSE(sees(ofClass<SeaBattleForm>()));
    EXPECT_TRUE(sees(ofClass<ReportForm>()));

    answerNext("robTreasure", R"({"robFail": 1})");
    tap(picture("showroom_fuchou.png"));
    expectMessage("showroom09");
    EXPECT_TRUE(sees(ofClass<ReportForm>()));

    const ReportItem* robber = rowOfKind("showroom_fuchou.png");
    ASSERT_NE(robber, nullptr);
    ASSERT_FALSE(robber->param1.empty());
    // Both values are copied before the tap, because the battle takes the report form and its rows
    // away.
    const std::string piece = robber->param1;
    const std::string holder = robber->fRID;
    tap(picture("showroom_fuchou.png"));
    // The whole map is compared, so a parameter too many fails as well as a wrong one.
    EXPECT_EQ(lastRequest("robTreasure").params, (ParamMap{{"treasureID", piece}, {"holderID", holder}}));
    form<SeaBattleForm>();
    EXPECT_FALSE(sees(ofClass<ReportForm>()));
}

TEST_F(ReportsJourney, WithNoTryLeftOneIsBoughtAndTheRobFollows) {
    // No tries are left, and 19 gold does not pay for one, while the 100 set further down does.
    // The lack shows only after the purchase is confirmed, and no robSupply leaves the client.
    reopenReportsAfter([](server::Command& command) {
        server::Ledger::today(command)["robTimes"] = 0;
        server::Wallet(command).set(server::Currency::Gold, 19);
    });
    tap(picture("showroom_zaizhan.png"));
    expectMessage("showroom07");
    cancel();
    tap(picture("showroom_zaizhan.png"));
    expectMessage("showroom07");
    confirm();
    expectMessage("team18");
    cancel();
    EXPECT_TRUE(requests("robSupply").empty());

    // Only the gold is changed: robTimes is still 0 on the server, since nothing was bought, and
    // so the offer to buy comes again.
    reopenReportsAfter(
        [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 100); });
    const ReportItem* robber = rowOfKind("showroom_zaizhan.png");
    ASSERT_NE(robber, nullptr);
    const std::string holder = robber->fRID;
    tap(picture("showroom_zaizhan.png"));
    expectMessage("showroom07");
    confirm();
    EXPECT_EQ(lastRequest("robSupply").params.at("count"), "1");
    expectMessage("showroom06");
    // No second tap is made. The form has kept the holder of the tapped row through the purchase
    // and sends the rob once the try is bought.
    EXPECT_EQ(lastRequest("robTreasure").params.at("holderID"), holder);
    EXPECT_EQ(requests("robTreasure").size(), 1u);
    form<SeaBattleForm>();

    // With 99 purchases already counted today, the tap is refused at once, without the offer to
    // buy.
    reopenReportsAfter([](server::Command& command) {
        server::Ledger::today(command)["robTimes"] = 0;
        server::Ledger::today(command)["robSupTimes"] = 99;
    });
    tap(picture("showroom_zaizhan.png"));
    expectMessage("showroom10");
    // Both were sent before the last login, so these checks cover only the tap above.
    EXPECT_TRUE(requests("robSupply").empty());
    EXPECT_TRUE(requests("robTreasure").empty());
}

TEST_F(ReportsJourney, ARefusedPurchaseLeavesNoRobForLater) {
    reopenReportsAfter([](server::Command& command) {
        server::Ledger::today(command)["robTimes"] = 0;
        server::Wallet(command).set(server::Currency::Gold, 100);
    });
    tap(picture("showroom_zaizhan.png"));
    expectMessage("showroom07");
    // Confirming leaves a rob waiting for its try. The refusal has to drop it, or the next
    // successful purchase, from whatever screen, would send it.
    answerNext("robSupply", R"({"fail": 1})");
    confirm();
    expectMessage("showroom10");

    // Rob times bought on another screen are not a rob from the reports.
    thePlayer().buyRobTime(1);
    wait(0.5);
    // One is the refused purchase, the other the direct one, so the second purchase was really
    // asked for and still no rob followed.
    EXPECT_EQ(requests("robSupply").size(), 2u);
    EXPECT_TRUE(requests("robTreasure").empty());
    EXPECT_TRUE(sees(ofClass<ReportForm>()));
}

}  // namespace
