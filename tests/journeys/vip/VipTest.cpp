#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/RobTimes.h"
#include "Classes/gui/form/UpVIPForm.h"
#include "Classes/gui/scene/vip/GiftsPreviewVIPForm.h"
#include "Classes/gui/scene/vip/GiftsVIPForm.h"
#include "Classes/gui/scene/vip/GiftsVIPItem.h"
#include "Classes/gui/scene/vip/PowerVIPForm.h"
#include "Classes/gui/scene/vip/PowerVIPItem.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "Classes/gui/scene/vip/PutVIPFristItem.h"
#include "Classes/gui/scene/vip/PutVIPItem.h"
#include "Classes/gui/scene/vip/RechargeForm.h"
#include "Classes/gui/scene/vip/VIPFristFrom.h"
#include "Classes/network/HttpProxy.h"
#include "server/model/Ledger.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class VipJourney : public BlankScreenJourney {
protected:
    static VIPInfo& vip() { return *thePlayer().m_vipInfo; }

    /// Everything that a widget and those below it write, each followed by a blank.
    static std::string textsOf(const gui::Widget& widget) {
        std::string texts = widget.shownText().empty() ? "" : widget.shownText() + " ";
        for (const auto& child : widget.childWidgets()) {
            if (child->clsName() != "Image" || !child->childWidgets().empty()) texts += textsOf(*child);
        }
        return texts;
    }

    /// The rows of the open page's list, also those scrolled out of sight.
    template <class Row>
    std::vector<Row*> rows() {
        std::vector<Row*> found;
        for (const auto& row : expect<gui::ScrollTreeView>().findParents()) {
            if (auto* mine = dynamic_cast<Row*>(row.get())) found.push_back(mine);
        }
        return found;
    }

    /// The bundles, reached from the recharge list.
    void openBundles() {
        ui().showChargeForm();
        form<PutVIPForm>();
        settle();
        tap(picture("pay_libaoanniu.png"));
        form<GiftsVIPForm>();
        settle();
    }

    /// The ready role has recharged to VIP 5; this one has never paid.
    void playNewPayer() {
        quit();
        editRole(As::Veteran, [](server::Command& command) {
            server::Ledger lasting = server::Ledger::lasting(command);
            lasting["isFirst"] = 0;
            lasting["vipLevel"] = 0;
            lasting["rechargedGold"] = 0;
        });
        login(As::Veteran);
        AlertDialogManager::instance()->clear();
        pushScreen();
    }
};

TEST_F(VipJourney, TheRechargeListAsksForTheRecordOnceAndPaysThroughThePlatform) {
    ui().showChargeForm();
    form<PutVIPForm>();
    settle();
    EXPECT_EQ(requests("vipInfo").size(), 1u);
    EXPECT_EQ(rows<PutVIPItem>().size(), json::at(vip().m_json, "pfList").size());
    EXPECT_FALSE(sees(picture("pay_fanbei.png")));  // the ready role has recharged before
    expect(text("Pay 30 yuan for"));
    shot("recharge");

    const int gold = thePlayer().queryInt("money");
    const int level = vip().level();
    tap(picture("pay_chongzhi.png").nth(1));
    EXPECT_TRUE(platformCalls().empty() || platformCalls().back().rfind("pay", 0) != 0);
    wait(0.3);
    ASSERT_FALSE(platformCalls().empty());
    EXPECT_EQ(platformCalls().back(), "pay 30 " + net::HttpProxy::instance()->getRoleID());
    EXPECT_EQ(std::ranges::count_if(platformCalls(),
                                    [](const std::string& call) { return call.starts_with("pay"); }),
              1);

    EXPECT_EQ(thePlayer().queryInt("money"), gold);

    // The server credits the payment, and the next reply brings it: 300 gold, too few for VIP 6.
    ASSERT_TRUE(thePlayer().m_warehouse->purchase("JJ", 1));
    settle();
    EXPECT_EQ(thePlayer().queryInt("money"), gold + 300 - json::asInt(tables().item(), "JJ", "money"));
    EXPECT_EQ(vip().level(), level);
    EXPECT_FALSE(sees(ofClass<UpVIPForm>()));
    EXPECT_EQ(requests("vipInfo").size(), 1u);
}

TEST_F(VipJourney, APaymentRaisesTheLevelWithItsPopUpAndDoublesTheFirstRechargeReward) {
    playNewPayer();
    ui().showChargeForm();
    form<PutVIPForm>();
    settle();
    EXPECT_EQ(rows<PutVIPItem>().size(), 6u);
    expect(picture("pay_fanbei.png"));
    expect(picture("pay_lingzeng.png"));
    shot("first-recharge-marks");

    const int gold = thePlayer().queryInt("money");
    tap(picture("pay_chongzhi.png").nth(2));  // 68 yuan, 680 gold
    expectMessage("platform04");
    tap(picture("all_queding.png"));
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<PutVIPForm>());
    thePlayer().m_warehouse->purchase("JJ", 1);  // any reply brings the credit with it
    expect<UpVIPForm>();
    const int credited = gold + 680 - json::asInt(tables().item(), "JJ", "money");
    EXPECT_EQ(thePlayer().queryInt("money"), credited);
    EXPECT_EQ(vip().level(), 2);
    EXPECT_EQ(vip().queryInt("isFirst"), FIRST_RECHARGE_REWARD_WAITING);
    shot("vip-level-up");

    // The first reward gives that recharge's gold once more; the bag itself goes into the bag.
    AlertDialogManager::instance()->clear();
    form<UpVIPForm>().dispose();
    ui().showVIPFristForm();
    form<VIPFristFrom>();
    settle();
    tap(picture("pay_lingqu.png"));
    expectMessage("recharge4");
    EXPECT_EQ(thePlayer().queryInt("money"), credited + 680);
}

TEST_F(VipJourney, TheFirstRechargeWindowLeadsToTheListAndLaterCollectsTheReward) {
    playNewPayer();
    ui().showVIPFristForm();
    form<VIPFristFrom>();
    settle();
    shot("first-recharge-before");
    tap(picture("pay_lijichongzhi.png"));
    form<PutVIPForm>();
    EXPECT_FALSE(sees(ofClass<VIPFristFrom>()));
    EXPECT_TRUE(requests("shopping").empty());
}

TEST_F(VipJourney, TheFirstRechargeRewardIsCollectedOnceAndThenGone) {
    ui().showVIPFristForm();  // the ready role has recharged and not collected
    form<VIPFristFrom>();
    settle();
    shot("first-recharge-collect");
    tap(picture("pay_lingqu.png"));
    expectMessage("recharge4");
    EXPECT_EQ(lastRequest("shopping").params.at("goodsID"), "LB_first");
    expectGone(ofClass<VIPFristFrom>());
    EXPECT_EQ(vip().queryInt("isFirst"), FIRST_RECHARGE_COLLECTED);
    quit();
    login(As::Veteran);
    EXPECT_EQ(vip().queryInt("isFirst"), FIRST_RECHARGE_COLLECTED);
    AlertDialogManager::instance()->clear();
    pushScreen();

    // A purchase elsewhere no longer reaches a window that did not send it.
    ui().showVIPFristForm();
    form<VIPFristFrom>();
    thePlayer().m_warehouse->purchase("JJ", 1);
    wait(1);
    EXPECT_EQ(lastRequest("shopping").params.at("goodsID"), "JJ");
    EXPECT_TRUE(sees(ofClass<VIPFristFrom>()));
}

TEST_F(VipJourney, PrivilegesShowACardALevelAndLeadToTheBundles) {
    ui().showChargeForm();
    form<PutVIPForm>();
    settle();
    tap(picture("pay_tequan.png"));
    form<PowerVIPForm>();
    settle();
    const auto cards = rows<PowerVIPItem>();
    ASSERT_EQ(cards.size(), tables().vipMess().size());
    EXPECT_EQ(cards.front()->level(), 1);
    expect(textKey("item405"));
    EXPECT_THAT(textsOf(*cards[5]), testing::HasSubstr("VIP 6 Recharge 5000 gold more"));  // from VIP 5
    shot("privileges");

    tap(picture("pay_libaoanniu.png"));
    form<GiftsVIPForm>();
    settle();
    EXPECT_FALSE(sees(ofClass<PowerVIPForm>()));
    shot("bundles");
}

// The reply to a bundle's purchase is lost and the player sends it again: the server answers with the
// purchase made the first time, and the bundle leaves the list instead of being offered again.
TEST_F(VipJourney, ABundleSentAgainAfterALostReplyLeavesTheList) {
    openBundles();
    const size_t bags = rows<GiftsVIPItem>().size();
    const Json::ArrayIndex bought = roleState()["lasting"]["boughtVipBags"].size();
    tamper({.command = "shopping", .fault = Fault::LoseReply});
    tap(picture("pay_goumai.png").nth(0));
    tap(picture("all_queding.png").within(ofClass<AlertDialog>().showing(text("Try again?"))));
    expectMessage("recharge2");
    EXPECT_EQ(requests("shopping").size(), 2u);
    EXPECT_EQ(rows<GiftsVIPItem>().size(), bags - 1);
    EXPECT_EQ(roleState()["lasting"]["boughtVipBags"].size(), bought + 1);
}

// The record asked for by two taps answers twice, and the second answer lays the recharge list over the
// bundles: its Bundles leads back to that list, not to a second one that would still offer a bought bundle.
TEST_F(VipJourney, BundlesOpenedAgainFromALateRechargeListAreTheSameList) {
    openBundles();
    ui().showChargeForm();
    form<PutVIPForm>();
    settle();
    tap(picture("pay_libaoanniu.png"));
    expectGone(ofClass<PutVIPForm>());
    EXPECT_EQ(all<GiftsVIPForm>().size(), 1u);
    const size_t bags = rows<GiftsVIPItem>().size();
    tap(picture("pay_goumai.png").nth(0));
    expectMessage("recharge2");
    EXPECT_EQ(rows<GiftsVIPItem>().size(), bags - 1);
    EXPECT_EQ(requests("shopping").size(), 1u);
}

TEST_F(VipJourney, BundlesAreBoughtFromTheirLevelAndPreviewedFromTheirIcon) {
    openBundles();
    const size_t bags = rows<GiftsVIPItem>().size();
    ASSERT_GE(bags, 2u);

    tap(picture("libao_vip3.png"));
    form<GiftsPreviewVIPForm>();
    expect(textKey("item89"));
    shot("preview");
    tap(engine::Vec2{40, 600});
    expectGone(ofClass<GiftsPreviewVIPForm>());
    EXPECT_TRUE(sees(ofClass<GiftsVIPForm>()));

    tap(picture("pay_goumai.png").nth(0));
    expectMessage("recharge2");
    EXPECT_EQ(lastRequest("shopping").params.at("goodsID"), "LB_vip1");
    EXPECT_EQ(rows<GiftsVIPItem>().size(), bags - 1);

    // VIP 7's bundle, now the third, is too high for VIP 5.
    const size_t sent = requests("shopping").size();
    tap(picture("pay_goumai.png").nth(2));
    expectMessage("recharge7");
    EXPECT_EQ(requests("shopping").size(), sent);

    // Another purchase takes no bundle off the list.
    thePlayer().m_warehouse->purchase("JJ", 1);
    wait(1);
    EXPECT_EQ(lastRequest("shopping").params.at("goodsID"), "JJ");
    EXPECT_EQ(rows<GiftsVIPItem>().size(), bags - 1);
    shot("bundle-bought");

    tap(picture("pay_lijichongzhi.png"));
    form<PutVIPForm>();
    EXPECT_FALSE(sees(ofClass<GiftsVIPForm>()));

    // What was bought stays bought.
    quit();
    login(As::Veteran);
    ui().showChargeForm();
    form<PutVIPForm>();
    for (const Json::Value& bag : json::at(vip().m_json, "gbList"))
        EXPECT_NE(json::asString(bag, "giftbagID"), "LB_vip1");
    EXPECT_EQ(json::size(vip().m_json, "gbList"), static_cast<int>(bags) - 1);
}

TEST_F(VipJourney, TheFirstRechargeRowInTheListCollectsTheRewardAndLeavesTheList) {
    ui().showChargeForm();
    PutVIPForm& list = form<PutVIPForm>();
    settle();
    PutVIPFristItem* row = list.addFirstRewardRow();  // no list of the game shows one yet
    ASSERT_NE(row->collectButton(), nullptr);
    expect<gui::ScrollTreeView>().moveToBottom(false);
    settle();
    shot("first-recharge-row");

    // A purchase that the row did not send leaves the reward waiting.
    ASSERT_TRUE(thePlayer().m_warehouse->purchase("JJ", 1));
    wait(1);
    EXPECT_EQ(rows<PutVIPFristItem>().size(), 1u);
    EXPECT_EQ(vip().queryInt("isFirst"), FIRST_RECHARGE_REWARD_WAITING);

    tap(picture("pay_lingqu.png"));
    expectMessage("recharge4");
    EXPECT_EQ(lastRequest("shopping").params.at("goodsID"), "LB_first");
    EXPECT_EQ(vip().queryInt("isFirst"), FIRST_RECHARGE_COLLECTED);
    EXPECT_TRUE(rows<PutVIPFristItem>().empty());
    EXPECT_EQ(rows<PutVIPItem>().size(), json::at(vip().m_json, "pfList").size());
}

TEST_F(VipJourney, ABundleThatWasNotBoughtStaysOnTheList) {
    openBundles();
    const size_t bags = rows<GiftsVIPItem>().size();
    ASSERT_GE(bags, 1u);

    // Refused by the server: the bag no longer waits, so a later purchase takes nothing off the list.
    answerNext("shopping", R"({"kitbagFull": 1})");
    tap(picture("pay_goumai.png").nth(0));
    expectMessage("shop04");
    ASSERT_TRUE(thePlayer().m_warehouse->purchase("JJ", 1));
    wait(1);
    EXPECT_EQ(lastRequest("shopping").params.at("goodsID"), "JJ");
    EXPECT_EQ(rows<GiftsVIPItem>().size(), bags);

    // Too little gold sends nothing, and waits for nothing either.
    const int gold = thePlayer().queryInt("money");
    thePlayer().setMoney(0);
    const size_t sent = requests("shopping").size();
    tap(picture("pay_goumai.png").nth(0));
    expectMessage("shop03");
    cancel();
    EXPECT_EQ(requests("shopping").size(), sent);
    thePlayer().setMoney(gold);
    ASSERT_TRUE(thePlayer().m_warehouse->purchase("JJ", 1));
    wait(1);
    EXPECT_EQ(rows<GiftsVIPItem>().size(), bags);
}

TEST_F(VipJourney, EveryRechargePromptLeadsToTheRechargeList) {
    thePlayer().setMoney(0);

    // Rob times, bought from whichever screen robs.
    EXPECT_FALSE(robtimes::buy(1));
    expectMessage("team18");
    tap(picture("all_chongzhi.png"));
    form<PutVIPForm>().dispose();
    expectGone(ofClass<PutVIPForm>());

    // The renewal of a ship look that has run out.
    std::string look;
    for (const std::string& id : tables().shipAvatar().getMemberNames()) {
        if (thePlayer().currentDock().getAvatar(id) && json::asInt(tables().shipAvatar(), id, "price") > 0) {
            look = id;
            break;
        }
    }
    ASSERT_FALSE(look.empty());
    Json::Value event;
    event["resID"] = look;
    thePlayer().showTimeLimitMessageBox(event);
    expectMessage("ship35");
    confirm();
    expectMessage("ship31");
    tap(picture("all_chongzhi.png"));
    form<PutVIPForm>();
    EXPECT_TRUE(requests("buyFashion").empty());
}

}  // namespace

namespace {

using ChannelJourney = VipJourney;

TEST_F(ChannelJourney, TheChannelsOpenTheirPagesAndConfirmingSendsNothing) {
    ui().showRechargeForm();
    RechargeForm& form = this->form<RechargeForm>();
    settle();
    expect(textKey("testType1"));
    EXPECT_FALSE(sees(ofClass<RechargValue>()));
    shot("channel-card");

    tap(picture("pay_shouji.png"));
    EXPECT_TRUE(form.isPhoneOpen());
    EXPECT_EQ(all<RechargValue>().size(), 3u);
    EXPECT_TRUE(all<RechargValue>().front()->isHighlighted());
    expect(textKey("testType4"));
    tap(textKey("testType12"));
    expect(textKey("testType16"));
    EXPECT_TRUE(all<RechargValue>().back()->isHighlighted());
    shot("channel-carrier");

    tap(picture("pay_online.png"));
    expect(textKey("testType6"));
    EXPECT_TRUE(form.isPhoneOpen());
    EXPECT_TRUE(all<RechargValue>().front()->isHighlighted());
    const size_t sent = sentRequests().size();
    tap(picture("all_queding.png"));
    settle();
    EXPECT_EQ(sentRequests().size(), sent);
    EXPECT_TRUE(sees(ofClass<RechargeForm>()));

    tap(picture("pay_shouji.png"));
    EXPECT_FALSE(form.isPhoneOpen());
    EXPECT_FALSE(sees(ofClass<RechargValue>()));
}

}  // namespace
