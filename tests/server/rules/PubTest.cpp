/*
 * Plays a role through the requests pubInfo, pubRefresh, recruit and spInfo and compares the
 * replies with the role's own stored state. Requests go through send as a client's would, while
 * apply reaches into the role to set gold, coupons, prestige or level beforehand and to read them
 * afterwards. An offer stays with the role between requests, so a test can look at it with type
 * "0" and then recruit from it by seat number. Prices are checked by setting a known balance,
 * sending one request and reading what is left.
 */
#include <set>

#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class PubRulesTest : public RulesTest {
protected:
    // A reply without the flag counts as accepted, because a missing JSON member reads as 0.
    static bool isRefused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }

    // Type "0" shows the standing offer without rolling a new one, so this can be called before
    // and after a request to see whether it changed anything. The kinds stay in seat order.
    std::vector<std::string> kindsOnOffer() {
        std::vector<std::string> kinds;
        const Json::Value reply = send("pubInfo", {{"type", "0"}});
        for (const Json::Value& candidate : reply["pInfo"]) {
            kinds.push_back(candidate["resID"].asString());
        }
        return kinds;
    }

    /// A hero is one person: none sits at two tables of one offer.
    static void expectNoHeroTwice(const Json::Value& reply) {
        std::set<std::string> heroes;
        for (const Json::Value& candidate : reply["pInfo"]) {
            // Common adventurers are skipped, as two of one kind may sit in the same offer.
            if (candidate["isSuper"].asInt())
                EXPECT_TRUE(heroes.insert(candidate["resID"].asString()).second) << reply["pInfo"];
        }
    }

    int heroesOnOffer(const Json::Value& reply) {
        int heroes = 0;
        for (const Json::Value& candidate : reply["pInfo"]) heroes += candidate["isSuper"].asInt();
        return heroes;
    }

    // Leaves exactly count coupons in the bag: what is held goes first, so earlier leftovers
    // cannot add up. A count of 0 just empties it.
    void holdCoupons(const std::string& coupon, int count) {
        apply([&](Command& command) {
            Bag bag(command);
            if (const int held = bag.count(coupon)) bag.take(coupon, held);
            if (count > 0) bag.add(coupon, count);
        });
    }

    void holdGold(int gold) {
        apply([&](Command& command) { Wallet(command).set(Currency::Gold, gold); });
    }

    // Reads the stored balance rather than a reply, so a test notices a reply that tells one sum
    // while another was charged.
    int balance(Currency currency) {
        int amount = 0;
        apply([&](Command& command) { amount = Wallet(command).balance(currency); });
        return amount;
    }

    int coupons(const std::string& coupon) {
        int count = 0;
        apply([&](Command& command) { count = Bag(command).count(coupon); });
        return count;
    }
};

TEST_F(PubRulesTest, TheOfferStandsUntilItIsRefreshed) {
    playBeginner();
    const Json::Value first = send("pubInfo", {{"type", "0"}});
    ASSERT_EQ(first["pInfo"].size(), 3u);
    EXPECT_EQ(heroesOnOffer(first), 0);
    for (int idx = 0; idx < 3; ++idx) {
        const Json::Value& candidate = first["pInfo"][idx];
        // The seat number equals the position in the list, and recruit later names a candidate by
        // it as pIdx.
        EXPECT_EQ(candidate["idx"], idx);
        EXPECT_EQ(candidate["level"], 1);
        EXPECT_GT(candidate["needCoin"].asInt(), 0) << "a common adventurer is paid in silver";
        for (const char* key :
             {"name", "quality", "occ", "subOcc", "stunt", "totalRate", "hp", "str", "def"}) {
            EXPECT_TRUE(candidate.isMember(key)) << key;
        }
    }
    // The whole candidates are compared, so their rolled values must be stored with the offer and
    // not rolled again for each look.
    EXPECT_EQ(send("pubInfo", {{"type", "0"}})["pInfo"], first["pInfo"]);
}

TEST_F(PubRulesTest, NoTwoCandidatesOrTeammatesShareAGivenName) {
    playBeginner();
    const auto givenName = [](const Json::Value& name) {
        const std::string text = name.asString();
        // The given name is the last word. Without a space rfind returns npos, and npos + 1 wraps
        // to 0, so the whole name is taken.
        return text.substr(text.rfind(' ') + 1);
    };
    std::set<std::string> crew;
    apply([&](Command& command) {
        for (const Teammate& teammate : Crew(command).all()) crew.insert(givenName(teammate.name.get()));
    });
    constexpr int kRefreshes = 40;
    for (int refresh = 0; refresh < kRefreshes; ++refresh) {
        // Gold is topped up every round, or the forty refreshes would use it up.
        holdGold(100);
        // Each round starts from the crew's names alone: a name may return in a later offer, but
        // not twice in one offer or beside a teammate who has it.
        std::set<std::string> names = crew;
        for (const Json::Value& candidate : send("pubInfo", {{"type", "1"}})["pInfo"]) {
            if (candidate["isSuper"].asInt()) continue;
            EXPECT_TRUE(names.insert(givenName(candidate["name"])).second)
                << candidate["name"] << " on refresh " << refresh;
        }
    }
}

TEST_F(PubRulesTest, ARefreshTakesCouponsThenGoldForTheMissingOnesThenTheBandsPrice) {
    playReadyRole();  // level 40: two coupons a refresh, or 10 gold, or 60 for a senior one
    struct Case {
        const char* type;
        const char* coupon;
        int held;
        int couponsLeft;
        int goldSpent;
    };
    // One JJ of the two wanted leaves one missing, which costs half of the 10 gold: no coupon is
    // left and 100 gold become 95. With five JJ three remain and no gold is spent.
    for (const Case& each : {Case{"1", "JJ", 5, 3, 0}, Case{"1", "JJ", 1, 0, 5}, Case{"1", "JJ", 0, 0, 10},
                             Case{"2", "GJJJ", 2, 0, 0}, Case{"2", "GJJJ", 0, 0, 60}}) {
        holdCoupons(each.coupon, each.held);
        holdGold(100);
        const Json::Value reply = send("pubInfo", {{"type", each.type}});
        EXPECT_EQ(reply["pInfo"].size(), 3u);
        EXPECT_EQ(coupons(each.coupon), each.couponsLeft) << each.coupon << " " << each.held;
        EXPECT_EQ(balance(Currency::Gold), 100 - each.goldSpent) << each.coupon << " " << each.held;
        // Two spent coupons of one kind make a single entry in useItem.
        EXPECT_EQ(reply["useItem"].size(), each.held > 0 ? 1u : 0u);
    }

    holdCoupons("JJ", 0);
    // One gold short of the price of 10. The refusal must also leave the old offer in place.
    holdGold(9);
    const auto before = kindsOnOffer();
    EXPECT_TRUE(isRefused(send("pubInfo", {{"type", "1"}})));
    EXPECT_EQ(kindsOnOffer(), before);
}

TEST_F(PubRulesTest, TheRefreshPriceFollowsTheBandOfTheLevel) {
    playReadyRole();
    // Without coupons the whole price is paid in gold and can be read off the balance.
    holdCoupons("JJ", 0);
    // Levels 24 and 25, and 79 and 80, stand on either side of a band's edge.
    for (const auto& [level, price] :
         std::vector<std::pair<int, int>>{{24, 5}, {25, 10}, {59, 15}, {79, 20}, {80, 25}}) {
        apply([level](Command& command) { command.state()["level"] = level; });
        holdGold(100);
        send("pubInfo", {{"type", "1"}});
        EXPECT_EQ(balance(Currency::Gold), 100 - price) << "level " << level;
    }
}

TEST_F(PubRulesTest, ACandidateJoinsForSilverOrPrestigeAndAHeroAboardSendsASoul) {
    playReadyRole();
    // The rest of the test names these candidates by seat: 0 is paid in silver, 1 is a hero not
    // yet in the crew, 2 a hero who is aboard already.
    ASSERT_EQ(kindsOnOffer(), (std::vector<std::string>{"adv_gun_3", "hero_sword_2", "hero_sword_3"}));
    const Json::Value offer = send("pubInfo", {{"type", "0"}})["pInfo"];
    EXPECT_EQ(offer[1]["needCoin"], 0);
    EXPECT_EQ(offer[1]["needPrestige"], 600);
    const int silver = balance(Currency::Silver);
    const int prestige = balance(Currency::Prestige);

    const Json::Value common = send("recruit", {{"pIdx", "0"}});
    EXPECT_EQ(common["partner"]["resID"], "adv_gun_3");
    EXPECT_FALSE(common.isMember("pList"));
    EXPECT_EQ(balance(Currency::Silver), silver - offer[0]["needCoin"].asInt());

    // The team is full now, but a hero who is aboard already only sends a soul.
    apply([](Command& command) { Wallet(command).set(Currency::Prestige, 1500); });
    const Json::Value soul = send("recruit", {{"pIdx", "2"}});
    EXPECT_EQ(soul["pIdx"], 2);
    EXPECT_EQ(soul["soul"]["resID"], "hun_sword_3");
    EXPECT_FALSE(soul.isMember("partner"));
    // The soul cost the hero's full price, all of the 1500 prestige set above.
    EXPECT_EQ(balance(Currency::Prestige), 0);

    EXPECT_TRUE(isRefused(send("recruit", {{"pIdx", "1"}}))) << "nobody joins a full team";
    EXPECT_TRUE(isRefused(send("recruit", {{"pIdx", "2"}}))) << "that seat is empty now";
    // Benching the adventurer frees a place, so the next refusal can come only from the prestige,
    // which the soul brought down to 0.
    apply([](Command& command) {
        Crew crew(command);
        crew.bench(crew.findKind("adv_gun_3")->id());
    });
    EXPECT_TRUE(isRefused(send("recruit", {{"pIdx", "1"}}))) << "600 prestige are wanted";
    apply([&](Command& command) { Wallet(command).set(Currency::Prestige, prestige); });
    const Json::Value hero = send("recruit", {{"pIdx", "1"}});
    EXPECT_EQ(hero["partner"]["isSuper"], 1);
    // The reply to a hired hero carries the whole crew, benched teammates included, as the login
    // does.
    EXPECT_EQ(hero["pList"].size(), login()["partnerList"].size());
    EXPECT_EQ(balance(Currency::Prestige), prestige - 600);
}

TEST_F(PubRulesTest, TheFastRefreshAlwaysFindsAHeroWhileOneIsMissing) {
    playReadyRole();
    // One gold less than the price of 7200.
    holdGold(7199);
    EXPECT_TRUE(isRefused(send("pubRefresh")));

    holdGold(8000);
    const Json::Value reply = send("pubRefresh");
    EXPECT_EQ(reply["spendMoney"], 7200);
    EXPECT_EQ(reply["money"], 800);
    EXPECT_GE(heroesOnOffer(reply), 1);

    apply([](Command& command) {
        Crew crew(command);
        // Recruits every hero who is still missing. In the "player" table this test tells heroes
        // from other records by their "quality" member.
        for (const std::string& kind : command.tables().table("player").getMemberNames()) {
            if (command.tables().record("player", kind).isMember("quality") && !crew.findKind(kind)) {
                crew.recruit(Teammate::roll(command, kind));
            }
        }
        // Enough gold for another refresh, so the answer below is due to the lack of heroes and
        // not to the price.
        Wallet(command).set(Currency::Gold, 8000);
    });
    EXPECT_EQ(send("pubRefresh")["noSuperAvail"], 1);
    EXPECT_EQ(balance(Currency::Gold), 8000);

    apply([](Command& command) { Ledger::lasting(command)["vipLevel"] = 0; });
    EXPECT_EQ(send("pubRefresh")["fail"], 1);
}

TEST_F(PubRulesTest, NoHeroIsOfferedAtTwoTablesAtOnce) {
    playReadyRole();
    holdCoupons("GJJJ", 0);
    // Offers are rolled, so one that happens to be right proves little. Many rounds of both kinds
    // of refresh give a repeated hero the chance to show up.
    constexpr int kRefreshes = 150;
    for (int refresh = 0; refresh < kRefreshes; ++refresh) {
        holdGold(8000);
        expectNoHeroTwice(send("pubInfo", {{"type", "2"}}));
        holdGold(8000);
        expectNoHeroTwice(send("pubRefresh"));
    }
}

TEST_F(PubRulesTest, TheHeroesListAsksAboutHeroesOnly) {
    playReadyRole();
    const Json::Value hero = send("spInfo", {{"resID", "hero_gun_3"}})["superParter"];
    EXPECT_EQ(hero["name"], "Red Sabine");
    EXPECT_EQ(hero["level"], 1);
    EXPECT_EQ(hero["quality"], 4);
    EXPECT_TRUE(hero.isMember("baseHp"));
    // The answer describes a kind of hero and not a member of the crew, so it has no pID.
    EXPECT_FALSE(hero.isMember("pID"));
    EXPECT_TRUE(isRefused(send("spInfo", {{"resID", "adv_gun_1"}})));
    EXPECT_TRUE(isRefused(send("spInfo", {{"resID", "nobody"}})));
}

TEST_F(PubRulesTest, TheReadyRoleHasHeroesOnTheBenchAndOnePlaceLeft) {
    playReadyRole();
    int inTeam = 0;
    int benchedHeroes = 0;
    const Json::Value role = login();
    for (const Json::Value& teammate : role["partnerList"]) {
        // ranks is 1 for a teammate in the team and 0 on the bench, so the sum counts the team.
        // The recruiting test relies on these seven: one more adventurer fills the team.
        inTeam += teammate["ranks"].asInt();
        benchedHeroes += teammate["ranks"] == 0 && teammate["isSuper"] == 1;
    }
    EXPECT_EQ(inTeam, 7);
    EXPECT_EQ(benchedHeroes, 2);
}

}  // namespace
}  // namespace server
