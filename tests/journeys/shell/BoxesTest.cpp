// Message boxes, toasts, the keys, the lock screen and the pop-ups that screens share.
#include <json/reader.h>

#include <set>

#include "Classes/entity/Activities.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/form/BasePassForm.h"
#include "Classes/gui/form/BuyForm.h"
#include "Classes/gui/form/ChargeConfirmForm.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/gui/form/MessageTips.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/form/ScreenLoadingForm.h"
#include "Classes/gui/form/TreasureCompleteForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardItem.h"
#include "Classes/gui/widget/AddNumBtn.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

using engine::Key;
using testing::ElementsAre;

namespace {

using BoxesJourney = BlankScreenJourney;

TEST_F(BoxesJourney, BoxesAndToastsComeOneAtATime) {
    std::vector<MBCLICK_TYPE> answers;
    // One handler serves all three boxes, so the vector holds the answers in the order in which
    // the boxes were closed.
    const AlertHandler record(this, [&](MBCLICK_TYPE button) { answers.push_back(button); });
    gui::showMessageBoxID("main01", tag1(20, "green_2"), record, MT_YESNO);
    gui::showMessageBox("Land ho!", record, MT_YES);
    gui::showToast("The tide has turned.", record, 0.1f);

    // The 20 handed in through tag1() must arrive as a tagged piece of the text, not merely as
    // characters.
    EXPECT_TRUE(expect<GUIMessageBox_YESNO>().getContentText()->isTagExist("20"));
    EXPECT_FALSE(sees(text("Land ho!")) || takesTouches());
    shot("yes-no");
    cancel();
    expect(text("Land ho!"));
    confirm();

    // The toast does not go away by itself: after five seconds it still waits for a tap, which the
    // handler receives as MBCLICK_YES.
    wait(5);
    shot("toast");
    tap(text("The tide has turned."));
    EXPECT_THAT(answers, ElementsAre(MBCLICK_NO, MBCLICK_YES, MBCLICK_YES));
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, TheBackKeyAsksBeforeItQuits) {
    press(Key::Back);
    // The second press neither answers the question nor queues another one, so a single cancel
    // clears the screen.
    press(Key::Back);
    cancel();
    EXPECT_FALSE(sees(textKey("item310")));

    // A question that was dropped unanswered must not make the next press close something else.
    press(Key::Back);
    AlertDialogManager::instance()->clear();
    // With the toast in front, Back must not close it. The question queues up behind, and comes
    // into view once the toast has been tapped away.
    gui::showToast("Unrelated", 1);
    press(Key::Back);
    tap(text("Unrelated"));
    expect(textKey("item310"));
    EXPECT_FALSE(engine::Director::instance().hasEnded());

    confirm();
    EXPECT_EQ(platformCalls().back(), "logout");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(BoxesJourney, TheMenuKeyPausesAndResumesTheScreen) {
    auto* drifting = addImage(m_ground, "all_jinbi.png", at(0, 300));
    // 900 units in 100 seconds make 9 a second, so a running screen shows about 1.8 units of drift
    // in the 0.2 seconds measured, and the movement outlasts the test.
    drifting->runAction(act::moveBy(100, {900, 0}));
    const auto moves = [&] {
        const float before = drifting->getPositionX();
        wait(0.2);
        return drifting->getPositionX() > before;
    };
    press(Key::Menu);
    EXPECT_FALSE(moves());
    press(Key::Menu);
    EXPECT_TRUE(moves());
}

TEST_F(BoxesJourney, TheScreenIsLockedFromTheFirstRequestToTheLastReply) {
    // Each call delays one request, so there is one for each of the two below.
    tamper({.delay = 1});
    tamper({.delay = 1});
    // Set for the first request only. That one leaves the screen open, while the second locks it
    // although the type is not set back here.
    ui().m_lockType = LOCKSCREEN_NONE;
    thePlayer().sendClientSet("first", "1");
    EXPECT_TRUE(takesTouches());
    thePlayer().sendClientSet("second", "1");

    wait(1.5);
    // Makes sure that the second request is not yet the last one recorded, so that the checks
    // below fall between the two. The delays run one after the other and end at about 2 seconds,
    // within the further second that expectGone() allows.
    ASSERT_EQ(lastRequest("clientSet").url.find("second"), std::string::npos);
    EXPECT_EQ(all<ScreenLoadingForm>().size(), 1u);
    EXPECT_FALSE(takesTouches());
    shot("loading");
    expectGone(ofClass<ScreenLoadingForm>(), 1);

    ui().unLockScreen();  // one too many must not be held against the next request
    ui().m_lockType = LOCKSCREEN_TRANSPARENT;
    ui().lockScreen();
    // The transparent lock stops touches just as the other does, but shows no loading form.
    EXPECT_FALSE(takesTouches() || sees(ofClass<ScreenLoadingForm>()));
    ui().unLockScreen();
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, ALockThatDiedWithItsScreenIsForgotten) {
    // pushScreen() also moves m_ground and the probe button to the new screen, so takesTouches()
    // asks about the newest one. After popRoot() it has to run again before either is used.
    pushScreen();
    ui().lockScreen();
    desktop().popRoot();
    pushScreen();
    // The first lock went away with its root, so this call must lock the new screen afresh instead
    // of counting on the old lock.
    ui().lockScreen();
    EXPECT_FALSE(takesTouches());
    // Two calls for the two locks taken. The one that belonged to the lost screen must neither
    // keep this screen locked nor upset it.
    ui().unLockScreen();
    ui().unLockScreen();
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, TheRechargeQuestionLeavesNothingBehind) {
    thePlayer().setMoney(10);
    // Having exactly the amount is enough; one more brings up the question.
    EXPECT_TRUE(requireGold(10));
    EXPECT_FALSE(requireGold(11));
    expect(picture("all_chongzhi.png"));
    shot("recharge");
    cancel();
    EXPECT_TRUE(takesTouches());

    requireGold(11);
    // Clearing drops the question without an answer, and the screen must become free as it does
    // after a cancel.
    AlertDialogManager::instance()->clear();
    wait(0.1);
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, PowerIsOfferedOnlyWhenItCanBeBought) {
    // The cases are set up in the player's JSON, each lifting the obstacle of the one before:
    // power already full, purchases used up, one gold short of the price, and at last exactly the
    // price.
    Json::Value& player = thePlayer().m_json;
    player["powerA"] = player["powerMaxA"];
    ui().showDepotForm();
    expectMessage("main03");

    player["powerA"] = 0;
    player["powerSupTimes"] = thePlayer().vipPower()["power"];
    ui().showDepotForm();
    expectMessage("main08");

    player["powerSupTimes"] = 0;
    player["supCostP"] = 20;
    player["money"] = 19;
    ui().showDepotForm();
    confirm();
    expectMessage("main07");
    cancel();
    // The gold is checked only after the player confirms, yet still before anything is sent.
    EXPECT_THAT(requests("energySupply"), testing::IsEmpty());

    player["money"] = 20;
    // The answer has to be in place before the confirmation sends the request. It can be empty, as
    // only the request is looked at.
    answerNext("energySupply", "{}");
    ui().showDepotForm();
    confirm();
    EXPECT_EQ(lastRequest("energySupply").params.at("type"), "1");
}

TEST_F(BoxesJourney, ArenaFightsCostTenMoreEach) {
    Arena& arena = *thePlayer().m_arena;
    arena.m_arenaSupTimes = json::asInt(thePlayer().vipPower(), "jjc");
    auto* counter = add<gui::AddNumBtn>(m_ground, at(300, 580));
    const drive::Target plus = picture("all_jiahaoanniu.png").within(counter);
    tap(plus);
    expectMessage("pk4");

    // Leaves three purchases open. With an allowance of 5, two would be used up, so the next costs
    // 30 and all three cost 30 + 40 + 50 = 120.
    arena.m_arenaSupTimes -= 3;
    const int one = (arena.m_arenaSupTimes + 1) * 10;
    const int three = one + (one + 10) + (one + 20);
    // One gold short of the price for all three, which still covers a single one: the same purse
    // is refused the first and allowed the second.
    thePlayer().setMoney(three - 1);
    tap(plus);
    expect(text(std::to_string(one) + " gold, or all that are left for " + std::to_string(three) + " gold"));
    shot("buy");
    tap(picture("buy_quanbu.png"));
    expectMessage("ship31");
    cancel();
    EXPECT_THAT(requests("arenaSupply"), testing::IsEmpty());

    answerNext("arenaSupply", "{}");
    tap(plus);
    tap(picture("buy_yici.png"));
    EXPECT_THAT(lastRequest("arenaSupply").params, ElementsAre(testing::Pair(testing::_, "1")));
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, PassAndNewItemPopUpsCloseOnConfirm) {
    struct PlainPassForm : BasePassForm {
        using BasePassForm::BasePassForm;
        // The qualified name runs the base's own body; without it the method would call itself
        // without end.
        void setStageName(const std::string& name) override { BasePassForm::setStageName(name); }
    };
    openForm<PlainPassForm>()->setStageName("Gull Cay");
    EXPECT_TRUE(dynamic_cast<FontText*>(expect(text("Gull Cay")).node)->isTagExist("Gull Cay"));
    shot("pass");
    confirm();

    int confirmed = 0;
    MessageTips* tips = ui().createMessageTips();
    tips->bindEvtonConfirmCallBack(this, [&] { ++confirmed; });
    // The quality icon set before the picture stays out of sight until setImage() and setText()
    // have run.
    tips->setQualityIcon("all_A.png");
    EXPECT_FALSE(sees(picture("all_A.png")));
    tips->setImage("jinbi.png");
    tips->setText("You have made a Lucky Coin!", "Lucky Coin", "purple_1");
    expect(picture("all_A.png"));
    shot("new-item");
    confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, ACompletedTreasureIsCollectedAtOnceAndSurvivesADoubleTap) {
    const std::string series = thePlayer().m_treasureList->m_treasures.at(0)->queryStr("resID");
    const int keys = thePlayer().m_kitbag->getGoodsItemCount("BJ_power");
    Json::Value reward;
    // The zero silver must leave its coin picture out, while the 50 gold is shown.
    json::parse(R"({"trCoin": 0, "trMoney": 50,
                    "itemList": [{"itemID": "BJ_power", "type": 16, "pos": 200, "count": 2}]})",
                reward);
    int closed = 0;
    listen(GBE_BATTLE_RESULT_CLOSED, [&] { ++closed; });

    ui().showTreasureCompleteForm(series, reward);
    // The goods are in the bag as soon as the form is asked for, without waiting for it to be
    // closed.
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("BJ_power"), keys + 2);
    // Two taps right after opening must not close the form; the series name is there at once,
    // hence the timeout of 0. Half a second later the same tap does close it, and the event has
    // been sent just once.
    tap(Vec2{480, 100});
    tap(Vec2{480, 100});
    expect(text(json::asString(tables().treasure(), series, "name")), 0);
    EXPECT_TRUE(sees(text("50")));
    EXPECT_FALSE(sees(picture("all_yinbi.png")));

    wait(0.5);
    shot("treasure");
    tap(Vec2{480, 100});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(takesTouches());
}

TEST_F(BoxesJourney, ABoxThatHoldsTheLastPieceCelebratesItsSeries) {
    // The reply to using a box carries a treasure reward as well. Its 777 must show up in the
    // treasure form, which proves that the form was opened from this reply.
    answerNext("useProperty", R"({"useItem": {"resID": "BX_1", "pos": 0, "count": 1}, "trID": "bw_2_3",
                                  "trCount": 1, "tsBean": {"resID": "ocean_2"}, "trReward": {"trCoin": 777}})");
    thePlayer().m_warehouse->useProperty(0, USE_PROPERTY_BOX);
    expect(text("777").within(ofClass<TreasureCompleteForm>()));
}

TEST_F(BoxesJourney, ATaskThatOpensAnOceanAnnouncesItByName) {
    answerNext("completeTask", R"({"taskID": "quest_zx_23", "bestOcean": "haiyu05"})");
    thePlayer().m_taskList->sendCompleteTask("quest_zx_23");
    // The reply names the ocean by its key only, so the expected text is looked up in the table
    // under that key.
    expect(text(json::asString(tables().oceanPos(), "haiyu05", "name")).within(ofClass<NewFunctionForm>()));
}

TEST_F(BoxesJourney, TheDemonLordsRewardIsListed) {
    answerNext("getDReward", R"({"succ": 1, "earnCoin": 777})");
    thePlayer().m_activities->requestReward();
    expect(text("777").within(ofClass<RewardForm>()));
}

TEST_F(BoxesJourney, TheRewardsBoardIsAsTallAsItsRewardsUpToThreeRows) {
    const struct {
        const char* reply;
        float boardHeight;
    } kCases[] = {
        {R"({"earnCoin": 7})", 232},
        {R"({"earnCoin": 7, "earnMoney": 8})", 342},
        {R"({"earnCoin": 7, "earnMoney": 8, "earnPrestige": 9, "itemRewardList": [{"resID": "jswq_01"}]})",
         452},
    };
    for (const auto& [reply, boardHeight] : kCases) {
        Json::Value rewards;
        ASSERT_TRUE(Json::Reader().parse(reply, rewards));
        ui().showRewardForm(rewards);
        const drive::Sight board = expect(picture("all_di6_").within(ofClass<RewardForm>()));
        EXPECT_EQ(board.node->getContentSize().height, boardHeight) << reply;
        // The form must be gone before the next case, or the search for the board could find the
        // old one.
        gui::Desktop::currentRoot()->deleteToForm();
        expectGone(ofClass<RewardForm>());
    }
}

TEST_F(BoxesJourney, TheRewardsRowsStandCentredOnTheirParchmentInAStyleThatReadsThere) {
    Json::Value rewards;
    ASSERT_TRUE(Json::Reader().parse(
        R"({"earnCoin": 1200, "itemRewardList": [{"resID": "PYS", "count": 4},
            {"resID": "jswq_01", "count": 1}]})",
        rewards));
    ui().showRewardForm(rewards);
    expect<RewardForm>();
    wait(1);
    shot("rewards");
    // The parchment's ink, or the colour of an item's quality above the plain one, which is white.
    const std::set<std::string> readable{"brown_1", "green_1", "blue_1", "purple_1", "orange_1"};
    const std::vector<RewardItem*> rows = all<RewardItem>();
    ASSERT_EQ(rows.size(), 3u);
    for (const RewardItem* row : rows) {
        const gui::Widget* box = nullptr;
        // The frame is recognised by the start of its picture's name, and the texts to check are
        // its direct children.
        for (const engine::Ptr<gui::Widget>& part : row->childWidgets()) {
            if (part->pictureName().starts_with("all_kuang_")) box = part.get();
        }
        ASSERT_TRUE(box);
        int lines = 0;
        for (const engine::Node* part : box->getChildren()) {
            const auto* line = dynamic_cast<const FontText*>(part);
            // Other nodes and empty texts do not count, so the total of two below means two lines
            // that can be read.
            if (!line || line->shownText().empty()) continue;
            ++lines;
            EXPECT_NEAR(line->worldBox().centre().x, box->worldBox().centre().x, 1) << line->shownText();
            // Since the line is centred on the frame, keeping its left edge inside keeps the right
            // one inside too, give or take the tolerance above.
            EXPECT_GE(line->worldBox().minX(), box->worldBox().minX()) << line->shownText();
            EXPECT_TRUE(readable.contains(line->getKey())) << line->shownText() << " in " << line->getKey();
        }
        EXPECT_EQ(lines, 2);
    }
}

}  // namespace
