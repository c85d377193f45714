/*
 * Sends the VIP requests through the player's record and checks the request text, the events and
 * the fields that the scripted replies leave behind. The later tests send nothing: they merge
 * parsed JSON into a VIPInfo of their own and follow its rewards, level needs and gifts. The merge
 * has to come first there, since the other calls work on what it stored.
 */
#include "Classes/entity/VIPInfo.h"

#include "tests/Classes/entity/EntityTest.h"

namespace {

class VIPInfoTest : public EntityTest {
protected:
    static VIPInfo& vip() { return *thePlayer().m_vipInfo; }
};

TEST_F(VIPInfoTest, LoadingAndRecharging) {
    const auto loaded = [](bool hasGifts) {
        return [hasGifts] {
            EXPECT_FALSE(vip().m_notLoaded);
            EXPECT_EQ(vip().m_hasGifts, hasGifts);
        };
    };
    // A recharge of 6 with "pack" asks by money, one of 0 asks by pfID. GBE_VIP_LEVEL_UP needs a
    // rise: 3 to 4 fires it, 3 to 3 does not.
    play("{}", {
                   {[] { vip().sendGetVIPInfo(); },
                    "vipInfo",
                    "{'gbList': [{'giftbagID': 'a'}]}",
                    {GBE_VIP_INFO},
                    loaded(true)},
                   {[] { vip().sendVIPFristInfo(); },
                    "vipInfo",
                    "{'gbList': []}",
                    {GBE_VIP_FIRST_INFO},
                    loaded(false)},
                   {[] { vip().sendRecharge(6, "pack"); },
                    "recharge money=6",
                    "{'lastVipLevel': 3, 'vipLevel': 4, 'firstReward': [{'type': 2}]}",
                    {GBE_RECHARGE_DONE, GBE_VIP_LEVEL_UP},
                    [] { EXPECT_EQ(thePlayer().vipLevel(), 4); }},
                   {[] { vip().sendRecharge(0, "pack"); },
                    "recharge pfID=pack",
                    "{'lastVipLevel': 3, 'vipLevel': 3}",
                    {GBE_RECHARGE_DONE}},
               });

    login().m_vipInfo->sendRecharge(0, "");
    EXPECT_THAT(pendingRequests(), testing::IsEmpty());
}

TEST_F(VIPInfoTest, TheFirstRechargeRewardGrowsUntilItIsCollected) {
    const Json::Value offer = parsed(
        "{'firstReward': [{'type': 1, 'count': 10}, {'type': 2, 'count': 100}, {'type': 2, 'count': 5}]}");
    VIPInfo record(0);
    const auto counts = [&record] {
        std::vector<int> found;
        for (const Json::Value& reward : record.m_json["firstReward"])
            found.push_back(reward["count"].asInt());
        return found;
    };
    record.mergeValue(offer);
    // The 50 paid goes to the first reward of type 2, 100 to 150; the second one keeps its 5.
    record.rechargeEvent(parsed("{'rechargeMoney': 50}"));
    EXPECT_EQ(record.queryInt("isFirst"), FIRST_RECHARGE_REWARD_WAITING);
    EXPECT_THAT(counts(), testing::ElementsAre(10, 150, 5));

    record.removeFirstGifts();
    // Merged again so that the count starts at 100 once more; after collection the same payment
    // must leave it there.
    record.mergeValue(offer);
    record.rechargeEvent(parsed("{'rechargeMoney': 50}"));
    EXPECT_EQ(record.queryInt("isFirst"), FIRST_RECHARGE_COLLECTED);
    EXPECT_THAT(counts(), testing::ElementsAre(10, 100, 5));
}

TEST_F(VIPInfoTest, TellsWhatALevelStillNeedsAndWhichGiftsAreLeft) {
    VIPInfo record(2);
    record.mergeValue(
        parsed("{'actualLevel': 2, 'nextNeed': [100, 300, 600], 'gbList': [{'giftbagID': 'a'}, {'giftbagID': "
               "'b'}]}"));
    EXPECT_EQ(record.getNextLevelNeed(), 100);
    // nextNeed starts at the level after actualLevel: level 3 reads index 0, level 5 index 2.
    // Level 2, already reached, and level 6, past the end, need 0.
    for (const auto& [level, need] : {std::pair{2, 0}, {3, 100}, {5, 600}, {6, 0}}) {
        EXPECT_EQ(record.getNextLevelNeed(level), need) << level;
    }

    record.removeGifts("a");
    EXPECT_EQ(record.m_json["gbList"], parsed("[{'giftbagID': 'b'}]"));
    EXPECT_TRUE(record.m_hasGifts);
    // Taking the last gift turns the list into null, not into an empty array.
    record.removeGifts("b");
    EXPECT_TRUE(record.m_json["gbList"].isNull());
    EXPECT_FALSE(record.m_hasGifts);
}

}  // namespace
