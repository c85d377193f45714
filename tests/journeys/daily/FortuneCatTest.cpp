/*
 * Exercises the fortune cat, which sells silver for gold at a price that rises with each use. The
 * journeys compare the form's texts and messages with the request sent and with the player's
 * counters. They also separate a reply to the form's own request, which brings a message, from the
 * same event fired by something else, which must stay silent. The price rule is tested on its own,
 * without a form.
 */
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using FortuneCatJourney = BlankScreenJourney;

TEST_F(FortuneCatJourney, OneUseAndAQuickUseTellTheCoinsThatTheyBrought) {
    ui().showMoneyCatForm();
    form<MoneyCatForm>();
    expect(text("Spend "));
    expect(text("2"));
    std::string row;
    // The sentence is laid out as several text controls, which is why "Spend " and "2" can be
    // found separately above. Joining the parts in the order found checks the complete wording.
    for (const drive::Sight& part : ofClass<FontText>().within(picture("main_maodaren.png")).find())
        row += part.text;
    EXPECT_EQ(row, "Spend 2 Gold, get 7000 Silver");
    shot("cat");

    const int silver = thePlayer().queryInt("coin");
    tap(picture("main_zhaocai.png"));
    EXPECT_EQ(lastRequest("fortuneCat").params.at("count"), "1");
    const gui::GBEventMessageBoxArg tip = expectMessage("main11");
    EXPECT_EQ(thePlayer().queryInt("fortuneCatTimes"), 1);
    EXPECT_EQ(thePlayer().queryInt("coin"), silver + 7000);
    // One use has been made, so the next one costs 4.
    expect(text("4"));

    // A level-up fires the same event; it only re-prices, also after a refused request.
    answerNext("fortuneCat", R"({"fail": 1})");
    tap(picture("main_zhaocai.png"));
    expectMessage("main13");
    // Remembers how many messages there were, so that the bare event below can be shown to add
    // none.
    const std::size_t told = messages().size();
    fireEvent(GBE_FORTUNE_CAT);
    step();
    EXPECT_EQ(messages().size(), told);

    tap(picture("main_yijianxuyuan.png"));
    // The refused request did not count as a use: 1 made plus these 16 gives the 17 checked below.
    EXPECT_EQ(lastRequest("fortuneCat").params.at("count"), "16");
    expectMessage("main11");
    expectGone(ofClass<MoneyCatForm>());
    EXPECT_EQ(thePlayer().queryInt("fortuneCatTimes"), 17);

    // With no use left the form still opens; an event that is not its own reply leaves it open.
    ui().showMoneyCatForm();
    form<MoneyCatForm>();
    fireEvent(GBE_FORTUNE_CAT);
    step();
    EXPECT_TRUE(sees(ofClass<MoneyCatForm>()));
    // The one message added since the count was taken is that of the quick use. The event on the
    // reopened form brought none.
    EXPECT_EQ(messages().size(), told + 1);
}

TEST_F(FortuneCatJourney, ShortGoldOffersARechargeAndLowVipRefusesTheQuickUse) {
    editRole(As::Veteran, [](server::Command& command) {
        // One gold is below the first price of 2, so the single use fails on gold, while the VIP
        // level of 1 blocks the quick use.
        server::Wallet(command).set(server::Currency::Gold, 1);
        server::Ledger::lasting(command).number("vipLevel") = 1;
    });
    quit();
    login(As::Veteran);
    pushScreen();
    ui().showMoneyCatForm();
    form<MoneyCatForm>();
    tap(picture("main_zhaocai.png"));
    expectMessage("main12");
    EXPECT_TRUE(sees(picture("all_chongzhi.png")));
    shot("recharge");
    cancel();
    tap(picture("main_yijianxuyuan.png"));
    expectMessage("main14");
    // Both refusals come from the client, before anything is sent.
    EXPECT_TRUE(requests("fortuneCat").empty());
}

// The arguments are the uses already made, which of the next uses is meant, and the highest price.
// The result is the price of that single use, not a sum: the third use costs 6, whether counted as
// 0 + 3 or 2 + 1. With a highest price of 5, the third use would cost 6 and is held at 5.
TEST(FortuneCatPrices, RiseByTwoUpToTheHighest) {
    EXPECT_EQ(fortuneCatPrice(0, 1, 10), 2);
    EXPECT_EQ(fortuneCatPrice(0, 3, 10), 6);
    EXPECT_EQ(fortuneCatPrice(2, 1, 10), 6);
    const int capped[] = {2, 4, 5, 5, 5};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(fortuneCatPrice(0, k, 5), capped[k - 1]) << k;
}

}  // namespace
