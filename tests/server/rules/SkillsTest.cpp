/*
 * Drives the requests that improve a teammate, stuntUpgrade, washQuality and washConfir, and
 * checks their prices, results and refusals. The tests act as a client: send() makes a request,
 * and a fresh login() shows what the server has kept, so the reply and the saved state are checked
 * against each other. Where a test needs a different stock of gold or stones, apply() changes the
 * model directly. A wash only makes an offer, so washQuality has to come before washConfir.
 */
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class SkillsRulesTest : public RulesTest {
protected:
    void SetUp() override { playReadyRole(); }

    /// The login record of the teammate of a kind.
    Json::Value teammate(const std::string& kind) {
        const Json::Value state = login();
        for (const Json::Value& each : state["partnerList"]) {
            if (each["resID"] == kind) return each;
        }
        // ADD_FAILURE() marks the test as failed but goes on; an ASSERT would not compile here, as
        // it returns without a value. The caller then reads an empty pID from the null record.
        ADD_FAILURE() << "no " << kind;
        return {};
    }

    int held(const std::string& itemId) {
        int count = 0;
        const Json::Value state = login();
        for (const Json::Value& item : state["kitbagList"]) {
            if (item["itemID"] == itemId) count += item["count"].asInt();
        }
        return count;
    }

    Json::Value advance(const std::string& kind, const char* type) {
        return send("stuntUpgrade", {{"pID", teammate(kind)["pID"].asString()}, {"type", type}});
    }

    // A reply without the flag counts as accepted, since a missing member reads as null and null
    // as 0.
    static bool isRefused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }
};

TEST_F(SkillsRulesTest, AnAdvanceTakesTheScrollsAndGoldForTheMissingOnes) {
    // The gunner's fifth stunt level takes two "jn_qs_2", of which the ready role holds one, at 30 gold each.
    const int gold = login()["money"].asInt();
    const Json::Value reply = advance("hero_gun_1", "0");
    ASSERT_FALSE(isRefused(reply));
    EXPECT_EQ(reply["stL"], 5);
    EXPECT_EQ(reply["money"], gold - 30);
    ASSERT_EQ(reply["spendItemList"].size(), 1u);
    // The count is what is left of the stack, not what was taken from it.
    EXPECT_EQ(reply["spendItemList"][0]["count"], 0);
    EXPECT_EQ(held("jn_qs_2"), 0);
    EXPECT_EQ(teammate("hero_gun_1")["stL"], 5);
    EXPECT_EQ(teammate("hero_gun_1")["upsStr"], reply["upsStr"]);
    EXPECT_EQ(reply["roleFightValue"], login()["roleFightValue"]);

    // Its sailing skill rises with the officer's scrolls, which it lacks altogether: three at 10 gold.
    const Json::Value sailing = advance("hero_sword_3", "1");
    EXPECT_EQ(sailing["aStL"], 4);
    // 30 for the gunner's missing scroll and 3 * 10 for these make 60.
    EXPECT_EQ(sailing["money"], gold - 60);
    EXPECT_TRUE(sailing["spendItemList"].empty());
}

TEST_F(SkillsRulesTest, NoAdvanceBeyondTheHighestLevelOrBelowTheLevelItNeeds) {
    const Json::Value before = login();
    EXPECT_TRUE(isRefused(advance("hero_rogue_2", "0"))) << "at the quality's highest level";
    EXPECT_TRUE(isRefused(advance("hero_sword_3", "0"))) << "the next level needs level 45";
    EXPECT_TRUE(isRefused(send("stuntUpgrade", {{"pID", "nobody"}, {"type", "0"}})));
    EXPECT_TRUE(isRefused(advance("hero_gun_1", "2")));
    EXPECT_EQ(login()["money"], before["money"]);

    // The missing scroll costs 30, so 29 does not pay for it, and the scroll that is held must
    // stay in the bag.
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 29); });
    EXPECT_TRUE(isRefused(advance("hero_gun_1", "0"))) << "one gold short";
    EXPECT_EQ(held("jn_qs_2"), 1);
}

TEST_F(SkillsRulesTest, AWashOffersChangesThatOnlyTheConfirmationKeeps) {
    const std::string id = teammate("hero_gun_1")["pID"].asString();
    const Json::Value before = teammate("hero_gun_1");
    const int stones = held("PYS");

    const Json::Value wash = send("washQuality", {{"pID", id}, {"type", "1"}});
    ASSERT_FALSE(isRefused(wash));
    EXPECT_EQ(wash["stoneLst"][0]["count"], stones - 5);
    EXPECT_EQ(teammate("hero_gun_1")["upHp"], before["upHp"]) << "nothing changes before the confirmation";

    // Read after the first wash, which was paid in stones, so that the difference is the price of
    // the second alone.
    const int gold = login()["money"].asInt();
    const Json::Value second = send("washQuality", {{"pID", id}, {"type", "0"}});
    EXPECT_EQ(second["money"], gold - before["washMoney"].asInt());
    EXPECT_FALSE(second.isMember("stoneLst"));

    const Json::Value confirmed = send("washConfir");
    ASSERT_FALSE(isRefused(confirmed));
    // Only the first element names std::pair; it fixes the type that the other braces are read as.
    for (const auto& [value, change] :
         {std::pair{"upHp", "hpAdd"}, {"upStr", "strAdd"}, {"upDef", "defAdd"}}) {
        EXPECT_EQ(confirmed[value], before[value].asInt() + second[change].asInt())
            << "the last offer counts";
        EXPECT_GE(confirmed[value].asInt(), 0);
        EXPECT_LE(confirmed[value], confirmed[std::string(value) + "Max"]);
    }
    EXPECT_EQ(teammate("hero_gun_1")["upHp"], confirmed["upHp"]);
    EXPECT_TRUE(isRefused(send("washConfir"))) << "an offer is accepted once";
}

TEST_F(SkillsRulesTest, NoWashAtTheLimitsOrWithoutTheStones) {
    const std::string capped = teammate("hero_rogue_2")["pID"].asString();
    EXPECT_TRUE(isRefused(send("washQuality", {{"pID", capped}, {"type", "1"}})));

    const std::string id = teammate("hero_gun_1")["pID"].asString();
    // A wash takes five stones, so four are one short.
    apply([](Command& command) { Bag(command).take("PYS", Bag(command).count("PYS") - 4); });
    EXPECT_TRUE(isRefused(send("washQuality", {{"pID", id}, {"type", "1"}})));
    EXPECT_EQ(held("PYS"), 4);
    EXPECT_TRUE(isRefused(send("washConfir"))) << "no offer is waiting";
}

}  // namespace
}  // namespace server
