#include "Classes/entity/Kitbag.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/Pub/PartnerItem.h"
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/widget/ImageEx.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

/// The ready role's offer: a common gunner for silver, a hero whom the crew lacks for prestige, and one
/// whom it has already.
constexpr char kNewHero[] = "Isla Tidewell";
constexpr char kOwnedHero[] = "Prince Aldric";

class PubJourney : public BlankScreenJourney {
protected:
    /// Logs in again, to see what the server has been told.
    void comeBack() {
        quit();
        login(As::Veteran);
        pushScreen();
    }

    void open() {
        ui().showPubForm();
        form<PubForm>();
        wait(1);
    }

    void leave() {
        tap(picture("all_tubiaotuichu.png"));
        expectGone(ofClass<PubForm>());
    }

    /// Starts a hunt for heroes and answers yes to both of its questions.
    void huntForHeroes() {
        tap(picture("recruit_yijian.png"));
        confirm();
        confirm();
    }

    /// Hidden cards are not seen.
    static std::vector<PartnerItem*> shownCards() { return all<PartnerItem>(); }

    static std::string shownName(int card) { return shownCards().at(card)->nameText->shownText(); }

    static void setCoupons(server::Command& command, const std::string& coupon, int count) {
        server::Bag bag(command);
        if (const int held = bag.count(coupon)) bag.take(coupon, held);
        if (count > 0) bag.add(coupon, count);
    }

    static int couponsHeld(const char* coupon) { return thePlayer().m_kitbag->getGoodsItemCount(coupon); }

    /// On both sides, as a reply would tell it.
    void holdPrestige(int prestige) {
        editRole(As::Veteran, [&](server::Command& command) {
            server::Wallet(command).set(server::Currency::Prestige, prestige);
        });
        thePlayer().setPrestige(prestige);
    }
};

TEST_F(PubJourney, TheFirstVisitAfterALoginFetchesTheOfferAndLaterVisitsShowIt) {
    open();
    ASSERT_EQ(requests("pubInfo").size(), 1u);
    EXPECT_EQ(lastRequest("pubInfo").params.at("type"), "0");
    ASSERT_EQ(shownCards().size(), 3u);
    EXPECT_EQ(shownName(1), kNewHero);
    EXPECT_EQ(shownName(2), kOwnedHero);
    expect(picture("recruit_yijian.png"));  // a VIP 5 may hunt for heroes
    shot("offers");

    leave();
    open();
    EXPECT_EQ(requests("pubInfo").size(), 1u);
    EXPECT_EQ(shownName(1), kNewHero);
    leave();

    quit();
    comeBack();
    open();
    EXPECT_EQ(requests("pubInfo").size(), 1u);  // the log begins again with the session
    EXPECT_EQ(shownName(1), kNewHero);
}

TEST_F(PubJourney, RefreshesTakeCouponsAskForTheMissingOnesAndThenGold) {
    editRole(As::Veteran, [](server::Command& command) {
        setCoupons(command, "JJ", 3);
        setCoupons(command, "GJJJ", 1);
        server::Wallet(command).set(server::Currency::Gold, 12);
    });
    comeBack();
    open();

    // A hero is on offer, so the first refresh asks first. A level 40 refresh takes two coupons.
    tap(picture("recruit_shuaxinanniu.png"));
    expectMessage("recruit12");
    cancel();
    EXPECT_EQ(requests("pubInfo").size(), 1u);
    tap(picture("recruit_shuaxinanniu.png"));
    confirm();
    wait(0.5);
    EXPECT_EQ(lastRequest("pubInfo").params.at("type"), "1");
    EXPECT_EQ(couponsHeld("JJ"), 1);
    shot("refreshed");

    // One coupon of two: the other is paid in gold.
    tap(picture("recruit_shuaxinanniu.png"));
    const gui::GBEventMessageBoxArg shortage = expectMessage("recruit16");
    EXPECT_EQ(shortage.styles.at("*tag1*").text, "1");
    EXPECT_EQ(shortage.styles.at("*tag2*").text, "5");
    EXPECT_EQ(shortage.styles.at("*tag3*").text, "1");
    shot("shortage");
    confirm();
    wait(0.5);
    EXPECT_EQ(requests("pubInfo").size(), 3u);
    EXPECT_EQ(couponsHeld("JJ"), 0);
    EXPECT_EQ(thePlayer().queryInt("money"), 7);
    shot("gold-price");

    // No coupon left: the band's 10 gold are more than the player has.
    tap(picture("recruit_shuaxinanniu.png"));
    expectMessage("main07");
    cancel();
    EXPECT_EQ(requests("pubInfo").size(), 3u);

    tap(picture("recruit_gaoji.png"));
    expectMessage("recruit16");
    confirm();
    wait(0.5);
    EXPECT_EQ(lastRequest("pubInfo").params.at("type"), "2");
    EXPECT_EQ(thePlayer().queryInt("money"), 2);
    tap(picture("recruit_gaoji.png"));
    expectMessage("main07");
    cancel();
    EXPECT_EQ(requests("pubInfo").size(), 4u);
}

TEST_F(PubJourney, TheHeroHuntRollsUntilItsHeroesAreRevealed) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 7200); });
    comeBack();
    open();

    tap(picture("recruit_yijian.png"));
    expectMessage("recruit12");
    confirm();
    expectMessage("recruit23");
    confirm();
    ASSERT_EQ(requests("pubRefresh").size(), 1u);
    EXPECT_FALSE(all<PartnerItem>()[0]->recruitBtn->clickTarget);
    const std::string rolled = shownName(0);
    EXPECT_NE(rolled.find('-'), std::string::npos) << "a made-up offer";
    wait(0.5);
    EXPECT_NE(shownName(0), rolled);
    shot("rolling");

    expectMessage("recruit25", 15);
    EXPECT_EQ(thePlayer().queryInt("money"), 0);
    EXPECT_TRUE(all<PartnerItem>()[0]->recruitBtn->clickTarget);
    EXPECT_TRUE(std::ranges::any_of(thePlayer().m_partners,
                                    [](const auto& each) { return each->queryInt("isSuper") == 1; }));
    shot("revealed");
}

TEST_F(PubJourney, AHeroHuntThatFailsOrFindsNobodyBringsTheOfferBack) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 9000); });
    comeBack();
    open();
    thePlayer().setMoney(7199);
    huntForHeroes();
    expectMessage("main07");
    cancel();
    EXPECT_TRUE(requests("pubRefresh").empty());

    thePlayer().setMoney(9000);
    for (const char* reply : {R"({"noSuperAvail": 1})", R"({"fail": 1})"}) {
        answerNext("pubRefresh", reply);
        huntForHeroes();
        if (std::string(reply).find("fail") != std::string::npos) {
            EXPECT_EQ(expectMessage("recruit21").styles.at("*tag1*").text, "5");  // the VIP level it needs
        } else {
            expectMessage("recruit22");
        }
        wait(0.5);
        EXPECT_EQ(shownName(1), kNewHero);
        EXPECT_TRUE(all<PartnerItem>()[1]->recruitBtn->clickTarget);
        EXPECT_TRUE(form<PubForm>().isVisible());
        tap(picture("recruit_shuaxinanniu.png"));  // the buttons work again
        expectMessage("recruit12");
        cancel();
    }

    // A lost request brings the offer back at once, and the hunt goes on if it is sent again.
    tamper({.command = "pubRefresh", .fault = drive::Fault::Drop});
    huntForHeroes();
    expectMessage("internet01", 30);
    EXPECT_EQ(shownName(1), kNewHero);
    EXPECT_TRUE(all<PartnerItem>()[1]->recruitBtn->clickTarget);
    EXPECT_EQ(thePlayer().queryInt("money"), 9000);

    // Its reply finds no roll running: the new offer is shown at once, and a tap reaches its records.
    confirm();
    wait(0.5);
    expectMessage("recruit25", 0.1);
    EXPECT_EQ(thePlayer().queryInt("money"), 1800);
    tap(ofClass<ImageEx>().within(ofClass<PartnerItem>().nth(0)));
    form<PubAdventurerInfoForm>();
    wait(1);
    EXPECT_TRUE(std::ranges::any_of(thePlayer().m_partners, [](const auto& each) {
        return sees(text(each->queryStr("name")).within(ofClass<PubAdventurerInfoForm>()));
    }));
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<PubAdventurerInfoForm>());

    // The server finds less gold than the client thought: the refusal also brings the offer back.
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 100); });
    thePlayer().setMoney(9000);
    expectProblem("the server refused 'pubRefresh'");
    const std::string kept = shownName(0);
    huntForHeroes();  // with a hero on offer
    expectMessage("internet03");
    wait(0.5);
    EXPECT_EQ(shownName(0), kept);
    EXPECT_TRUE(all<PartnerItem>()[0]->recruitBtn->clickTarget);
    for (const char* button : {"recruit_yijian.png", "recruit_shuaxinanniu.png", "recruit_gaoji.png"}) {
        const auto* shown = dynamic_cast<gui::Button*>(picture(button).find().at(0).node);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isEnabled()) << button;
    }
}

TEST_F(PubJourney, CandidatesJoinForSilverOrPrestigeAndAHeroAboardSendsASoul) {
    open();
    tap(picture("recruit_zhaomu.png").nth(0));
    expectMessage("recruit01");
    EXPECT_EQ(lastRequest("recruit").params.at("pIdx"), "0");
    ASSERT_EQ(shownCards().size(), 2u);
    EXPECT_EQ(shownName(0), kNewHero);
    ASSERT_NE(thePlayer().m_team->getTeamateByResID("adv_gun_3"), nullptr);
    shot("recruited");

    // The team is full now: only a hero who is aboard already may be recruited, for a soul.
    tap(picture("recruit_zhaomu.png").nth(0));
    expectMessage("recruit04");
    tap(picture("recruit_zhaomu.png").nth(1));
    expectMessage("recruit03");  // 1500 prestige, of 700
    EXPECT_EQ(requests("recruit").size(), 1u);

    holdPrestige(1500);
    tap(picture("recruit_zhaomu.png").nth(1));
    const gui::GBEventMessageBoxArg soul = expectMessage("recruit19");
    EXPECT_EQ(soul.styles.at("*tag1*").text, "Aldric's Soul");
    EXPECT_EQ(shownCards().size(), 1u);
    EXPECT_EQ(thePlayer().m_partners.size(), 1u);

    // With a place free, the hero whom the crew lacks joins for prestige.
    thePlayer().m_team->setRank(thePlayer().m_team->getTeamateByResID("adv_gun_3")->queryStr("pID"), 0);
    wait(0.5);
    holdPrestige(600);
    tap(picture("recruit_zhaomu.png"));
    const gui::GBEventMessageBoxArg hero = expectMessage("recruit15");
    EXPECT_EQ(hero.styles.at("*tag1*").text, kNewHero);
    EXPECT_TRUE(shownCards().empty());
    EXPECT_TRUE(thePlayer().m_superRecruited);
    shot("hero-joined");

    quit();
    login(As::Veteran);
    ASSERT_NE(thePlayer().m_team->getTeamateByResID("hero_sword_2"), nullptr);
    EXPECT_EQ(thePlayer().queryInt("prestige"), 0);
}

TEST_F(PubJourney, RefreshesThatTheLevelHasNotOpenedAreLocked) {
    // The ready role is level 40; here the refreshes open at 45 and the hero hunt at 41.
    auto& features = const_cast<Json::Value&>(tables().newFuncLevel());
    const Json::Value opened = features;
    struct Restore {
        Json::Value& table;
        const Json::Value& saved;
        ~Restore() { table = saved; }
    } restore{features, opened};
    features["repute"]["level"] = 45;
    features["onceA"]["level"] = 41;

    open();
    const auto button = [](const char* name) {
        return dynamic_cast<gui::Button*>(picture(name).find().at(0).node);
    };
    const char* kButtons[] = {"recruit_yijian.png", "recruit_shuaxinanniu.png", "recruit_gaoji.png"};
    form<PubForm>().onActive(nullptr);
    for (const char* each : kButtons) EXPECT_TRUE(button(each)->isEnabled()) << "no limit: " << each;

    thePlayer().m_isLimit = true;
    form<PubForm>().onActive(nullptr);
    for (const char* each : kButtons) EXPECT_FALSE(button(each)->isEnabled()) << each;
    tap(picture("recruit_shuaxinanniu.png"));
    tap(picture("recruit_yijian.png"));
    wait(0.5);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(requests("pubInfo").size(), 1u);
    shot("locked");

    // The hunt has its own level.
    features["repute"]["level"] = 40;
    leave();
    open();
    form<PubForm>().onActive(nullptr);
    EXPECT_TRUE(button("recruit_shuaxinanniu.png")->isEnabled());
    EXPECT_TRUE(button("recruit_gaoji.png")->isEnabled());
    EXPECT_FALSE(button("recruit_yijian.png")->isEnabled());
}

TEST_F(PubJourney, ACardSwitchedOffStaysOffThroughNewOffersUntilAHeroHuntEnds) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 9000); });
    comeBack();
    open();
    shownCards()[0]->setIsTouchable(false);  // as the tutorial leaves it
    thePlayer().getPubInfo(0);
    wait(0.5);
    ASSERT_EQ(requests("pubInfo").size(), 2u);
    EXPECT_FALSE(shownCards()[0]->recruitBtn->clickTarget);
    EXPECT_TRUE(shownCards()[1]->recruitBtn->clickTarget);

    answerNext("pubRefresh", R"({"noSuperAvail": 1})");
    tap(picture("recruit_yijian.png"));
    confirm();
    confirm();
    expectMessage("recruit22");
    wait(0.5);
    EXPECT_TRUE(shownCards()[0]->recruitBtn->clickTarget);
}

// A hero is paid in prestige: the card says how much, the pub how much the player holds, and the recruit
// charges what the card said.
TEST_F(PubJourney, AHerosCardShowsItsPriceInPrestigeAndTheRecruitChargesIt) {
    holdPrestige(660);
    open();
    const std::vector<PartnerItem*> cards = shownCards();
    ASSERT_EQ(cards.size(), 3u);
    const auto showsPrice = [](PartnerItem* card, const char* price, const char* currency) {
        EXPECT_EQ(card->costText->shownText(), price);
        EXPECT_TRUE(sees(picture(currency).within(card->attrPanel))) << price;
    };
    showsPrice(cards[0], "1000", "all_xiaoyinbi.png");
    showsPrice(cards[1], "600", "all_gongxun.png");
    expect(text("660").within(ofClass<gui::PrestigeBar>()));
    shot("prices");

    tap(picture("recruit_zhaomu.png").within(cards[1]));
    expectMessage("recruit15");
    expect(text("60").within(ofClass<gui::PrestigeBar>()));
    EXPECT_EQ(roleState()["wallet"]["prestige"].asInt(), 60);
    // A card that shows a candidate paid in silver afterwards shows silver again.
    cards[1]->update(thePlayer().getPartnerByIndex(0));
    showsPrice(cards[1], "1000", "all_xiaoyinbi.png");
}

TEST_F(PubJourney, ABagWithoutRoomKeepsTheCandidate) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Bag(command).add("jswq_01", server::Bag(command).freeCells());
        server::Wallet(command).set(server::Currency::Prestige, 1500);
    });
    comeBack();
    open();
    tap(picture("recruit_zhaomu.png").nth(2));
    expectMessage("recruit20");
    EXPECT_EQ(shownCards().size(), 3u);
}

}  // namespace
