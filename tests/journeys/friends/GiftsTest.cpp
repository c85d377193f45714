/*
 * Drives a gift on both its ways: sent from a visited friend's harbour, and opened from the gift
 * report. Both tests act through taps, then check the request that left, the message that came and
 * what the rows show. The second also scripts two refusals of the server and logs in again at the
 * end, to see that an opened gift stays opened.
 */
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/friends/GiftReportForm.h"
#include "Classes/gui/scene/friends/GiftReportItem.h"
#include "Classes/gui/scene/friends/PresentGiftForm.h"
#include "tests/journeys/friends/FriendsJourney.h"

namespace {

std::vector<GiftReportItem*> giftRows() {
    std::vector<GiftReportItem*> rows;
    for (GiftReportItem* row : FriendsJourney::all<GiftReportItem>()) {
        // A row without a gift has a receive time of 0. With the seeded gifts the form builds six
        // rows, of which four pass here.
        if (row->receiveTime() != 0) rows.push_back(row);
    }
    return rows;
}

GiftReportItem* rowOf(const std::string& giftID) {
    for (GiftReportItem* row : FriendsJourney::all<GiftReportItem>()) {
        if (row->giftID() == giftID) return row;
    }
    return nullptr;
}

TEST_F(FriendsJourney, AGiftGoesToTheFriendWhoseHarbourIsShown) {
    openFriendBar();
    tap(ofClass<FrendBtn>().nth(0));
    catchBox();
    // Read only after the visit has begun, as it names the captain whose harbour is shown.
    const std::string host = thePlayer().m_visitRid;

    tap(picture("main_zsliwu.png"));
    form<PresentGiftForm>();
    wait(1);
    shot("present");
    tap(picture("friend_zengsong.png"));
    EXPECT_EQ(lastRequest("sendFriendGift").params.at("friendRid"), host);
    expectMessage("jiaohu6");
    expectGone(ofClass<PresentGiftForm>());

    // A second gift to the same friend is still sent, but is answered with another message and
    // leaves the form open, so the test has to close it by hand.
    tap(picture("main_zsliwu.png"));
    form<PresentGiftForm>();
    tap(picture("friend_zengsong.png"));
    expectMessage("jiaohu7");
    EXPECT_TRUE(sees(ofClass<PresentGiftForm>()));
    tap(picture("login_cha.png"));
    expectGone(ofClass<PresentGiftForm>());
    EXPECT_EQ(requests("sendFriendGift").size(), 2u);
}

TEST_F(FriendsJourney, GiftsAreListedNewestFirstAndOpenIntoTheBag) {
    openFriendBar();
    tap(picture("main_liwuxiaoxi.png"));
    form<GiftReportForm>();
    wait(0.5);
    const std::vector<GiftReportItem*> rows = giftRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(all<GiftReportItem>().size(), 6u);
    // The smallest receiveTime stands first, and the test takes that row as the newest: the value
    // grows with the age of the gift.
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &GiftReportItem::receiveTime));
    EXPECT_TRUE(sees(textKey("plunder1").within(rows[0])));
    EXPECT_TRUE(sees(text("2" + tr("plunder3")).within(rows[1])));
    EXPECT_TRUE(sees(picture("friend_yichashou.png").within(rows[2])));
    EXPECT_TRUE(sees(picture("friend_yiguoqi.png").within(rows[3])));
    shot("gifts");

    const std::string newest = rows[0]->giftID();
    tap(picture("friend_dakai.png").within(rows[0]));
    EXPECT_EQ(lastRequest("openFriendGift").params.at("giftID"), newest);
    expectMessage("jiaohu8");
    EXPECT_TRUE(sees(picture("friend_yichashou.png").within(rowOf(newest))));
    shot("gift-opened");

    // The second row is still unopened. Both refusals below use this one gift: the second tap
    // finds its button only because the first refusal left it in place.
    const std::string next = giftRows()[1]->giftID();
    answerNext("openFriendGift", R"({"kitbagFull": 1})");
    tap(picture("friend_dakai.png").within(rowOf(next)));
    expectMessage("jiaohu9");
    answerNext("openFriendGift", R"({"overTime": 1})");
    tap(picture("friend_dakai.png").within(rowOf(next)));
    expectMessage("jiaohu10");

    tap(picture("login_cha.png"));
    expectGone(ofClass<GiftReportForm>());
    quit();
    arrive(As::Veteran);
    ui().showGiftReportForm();
    form<GiftReportForm>();
    EXPECT_TRUE(sees(picture("friend_yichashou.png").within(rowOf(newest))));
}

}  // namespace
