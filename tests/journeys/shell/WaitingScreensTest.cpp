// A screen that waits on a request hears every way in which it ends. Here the reply of its request is lost,
// and then that of another request before the player answers: one box tries both again, and the screen
// plays on. Or an error box takes the place of the retry box, which gives the request up: the screen is left
// as it was before the request, under that box.
#include "Classes/Keltra.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaForm.h"
#include "Classes/gui/scene/shop/Hangar.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/MakingMask.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/TreasureItem.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/network/HttpProxy.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tests/journeys/sailing/SailingJourney.h"

namespace {

/// What the retry box says, and the refusal that takes its place.
constexpr char kRetryWords[] = "Try again?";
constexpr char kRefusal[] = R"({"ackMsgFlag": 7})";
/// The request that fails second: any that the game sends by itself will do.
constexpr char kOtherCommand[] = "synchData";

class WaitingScreensJourney : public SailingJourney {
protected:
    /// One waiting screen: how to get there, the tap that sends its request, and how it ends.
    struct Case {
        const char* name;
        const char* command;
        std::function<void()> open;
        std::function<void()> send;
        std::function<void()> played;
        std::function<void()> left;
    };

    void enterHarbour() {
        login(As::Veteran);
        AlertDialogManager::instance()->clear();
    }

    void openMission(const std::string& stage) {
        enterHarbour();
        tap(picture("main_guanqia.png"));
        expect(ofClass("WorldForm"));
        tap(ofClass<CheckPoint>().showing(text(stage)));
        form<MissionForm>();
        settle();
    }

    /// Taps through the battle and its results until its screen has gone, as far as it lets the player.
    void playBattleOut() {
        constexpr int kMostTaps = 200;
        for (int i = 0; i < kMostTaps && sees(ofClass("BattleForm")); ++i) {
            wait(1);
            if (sees(picture("all_queding.png"))) {
                tap(picture("all_queding.png"));
            } else {
                tap(Vec2{20, 320});
            }
        }
        settle();
    }

    drive::Target retryBox() { return ofClass<AlertDialog>().showing(text(kRetryWords)); }

    /// Sends the case's request, whose reply is lost, and then the other one.
    void failBoth(const Case& each, const std::function<void()>& failOther) {
        loseNextReply(each.command);
        each.send();
        expect(retryBox(), 30);
        failOther();
        thePlayer().synchData();
        settle();
        wait(0.5);  // a request given up is heard at the next frame
    }

    std::vector<Case> cases() {
        return {
            {"the battle's ready screen", "doMission", [this] { openMission("Frostfang"); },
             [this] { tap(text("Drift Ice")); },
             [this] {
                 playBattleOut();
                 EXPECT_FALSE(sees(ofClass("BattleForm")));
                 EXPECT_TRUE(sees(ofClass<MissionForm>()));
             },
             [] {
                 EXPECT_FALSE(sees(ofClass("BattleForm")));
                 EXPECT_TRUE(sees(ofClass<MissionForm>()));
             }},
            {"the chart's voyage", "startNavigation",
             [this] {
                 enterHarbour();
                 m_oceanBefore = voyage().m_oceanID;
                 reopenMap();
                 form<SeaForm>();
                 settle();
             },
             [this] { tapArea("Gull Bay"); }, [this] { form<SailForm>(); },
             [this] {
                 EXPECT_FALSE(sees(ofClass<SailForm>()));
                 EXPECT_EQ(voyage().m_oceanID, m_oceanBefore)
                     << "The harbour resumes no voyage that never began.";
             }},
            {"the voyage's step", "navigation",
             [this] {
                 setSail({});
                 tap(placeOf("402"));
             },
             [this] { turnHelm(); },
             [this] {
                 awaitStop();
                 EXPECT_EQ(ship().grid()->point()->m_id, "402");
             },
             [this] {
                 EXPECT_FALSE(area().m_moving) << "The helm stops, to be turned again.";
                 EXPECT_NE(ship().grid()->point()->m_id, "402");
             }},
            {"the pub's recruit", "recruit",
             [this] {
                 enterHarbour();
                 ui().showPubForm();
                 form<PubForm>();
                 wait(1);
             },
             [this] { tap(picture("recruit_zhaomu.png").nth(0)); },
             [this] {
                 expectMessage("recruit01");
                 EXPECT_NE(thePlayer().m_team->getTeamateByResID("adv_gun_3"), nullptr);
             },
             [] { EXPECT_TRUE(sees(ofClass<PubForm>())); }},
            {"the forge", "forging",
             [this] {
                 enterHarbour();
                 const Item* reel = thePlayer().m_kitbag->getKitbagItem("tz_jswq_05", "resID");
                 ASSERT_NE(reel, nullptr);
                 ui().showConsolidateForm()->setSelectItem(reel->queryStr("itemID"));
                 expect(text("Sea King's Edge"));
             },
             [this] { tap(picture("smithy_duanzao.png")); }, [this] { expect(ofClass<MakingMask>()); },
             [this] {
                 const auto& forge = dynamic_cast<gui::Button&>(*expect(picture("smithy_duanzao.png")).node);
                 EXPECT_TRUE(forge.isEnabled()) << "The player may forge again.";
             }},
            {"the rob screen's search", "findTreasure",
             [this] {
                 enterHarbour();
                 ui().showRobForm("bw_3_1");
                 expect(ofClass<PreyItem>());
             },
             // Another piece of the set.
             [this] { tap(ofClass<TreasureItem>().nth(1)); },
             [this] {
                 expect(ofClass<PreyItem>());
                 EXPECT_FALSE(sees(textKey("item389")));
             },
             [this] {
                 expect(ofClass<PreyItem>().within(ofClass<RobForm>()));
                 EXPECT_FALSE(sees(textKey("item389"))) << "The last search's cards show again.";
             }},
            {"the winged chest", "visitBox",
             [this] {
                 enterHarbour();
                 tap(picture("main_hudong.png"));
                 form<FriendBoxForm>();
                 wait(1.5);
             },
             [this] { tap(form<FriendBoxForm>().box()->worldBox().centre()); },
             [this] {
                 expectMessage("jiaohu16");
                 expectGone(ofClass<FriendBoxForm>());
             },
             [this] {
                 const gui::Image& box = *form<FriendBoxForm>().box();
                 const Vec2 before = box.worldBox().centre();
                 wait(1);
                 EXPECT_GT(box.worldBox().centre().distanceTo(before), 0) << "The chest flies again.";
             }},
            {"the shop's purchase", "shopping",
             [this] {
                 enterHarbour();
                 ui().showShopForm(SHOP_TYPE_WEAPON);
                 settle();
                 tap(ofClass<Hangar>().nth(0));
             },
             [this] { tap(picture("all_goumai.png")); }, [this] { expectMessage("shop01"); },
             [] { EXPECT_TRUE(sees(ofClass<ShopForm>())); }},
        };
    }

    std::string m_oceanBefore;  ///< the ocean of the voyage that the harbour would resume
};

TEST_F(WaitingScreensJourney, TwoFailuresAtOnceShareOneBoxAndEachScreenPlaysOn) {
    for (const Case& each : cases()) {
        SCOPED_TRACE(each.name);
        each.open();
        const std::size_t sent = requests(each.command).size();
        failBoth(each, [this] { loseNextReply(kOtherCommand); });
        EXPECT_EQ(retryBox().find().size(), 1u) << "One box asks for both.";
        shot(std::string(each.name) + " - retry");

        tap(picture("all_queding.png").within(retryBox()));
        settle();
        EXPECT_EQ(requests(each.command).size(), sent + 2);
        each.played();
        EXPECT_FALSE(sees(ofClass("ScreenLoadingForm"))) << "The lock is lowered.";
        shot(std::string(each.name) + " - played");
        quit();
    }
}

TEST_F(WaitingScreensJourney, ARequestGivenUpForAnErrorBoxLeavesItsScreenAsItWasUnderThatBox) {
    for (const Case& each : cases()) {
        SCOPED_TRACE(each.name);
        each.open();
        failBoth(each, [this] { answerNext(kOtherCommand, kRefusal); });
        expect(messageId("internet03"));
        each.left();
        EXPECT_FALSE(sees(ofClass("ScreenLoadingForm"))) << "The lock is lowered.";
        shot(std::string(each.name) + " - left");

        tap(picture("all_queding.png"));
        settle();
        EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_LOGO) << "The error box leads to the start.";
    }
}

}  // namespace
