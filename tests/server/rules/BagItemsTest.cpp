/*
 * Uses items out of the bag through the useProperty command and checks what they give and whether
 * they are used up. The helper use adds an item in one command and uses it by its position in a
 * second, so the item is really stored in between.
 */
#include <set>

#include "server/model/Bag.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class BagItemsTest : public RulesTest {
protected:
    /// Puts the item into the bag and uses it.
    Json::Value use(const std::string& resId) {
        // The position comes from add because goods may join a stack that lies anywhere in the
        // bag.
        int pos = 0;
        apply([&](Command& command) { pos = Bag(command).add(resId).front().pos; });
        return send("useProperty", {{"pos", std::to_string(pos)}});
    }

    int owned(const std::string& resId) {
        int count = 0;
        apply([&](Command& command) { count = Bag(command).count(resId); });
        return count;
    }
};

TEST_F(BagItemsTest, WhatCannotBeUsedStaysInTheBag) {
    playBeginner();
    for (const char* resId : {"BX_2", "LB_40", "cl_iron"}) {
        EXPECT_FALSE(use(resId).isMember("useItem")) << resId;
        EXPECT_EQ(owned(resId), 1) << resId;
    }
}

TEST_F(BagItemsTest, FoodFillsUpToTheMaximum) {
    playBeginner();
    apply([](Command& command) { Wallet(command).set(Currency::Power, 90); });
    const Json::Value reply = use("BJ_power");
    // Only the 10 points up to the maximum of 100 are reported as gained, and the food is used up
    // all the same.
    EXPECT_EQ(reply["powerGet"], 10);
    EXPECT_EQ(reply["powerA"], 100);
    EXPECT_EQ(reply["useItem"]["count"], 1);
}

TEST_F(BagItemsTest, AnInvitedHeroJoinsOnceAndThenSendsSouls) {
    playBeginner();
    std::set<std::string> joined;
    int souls = 0;
    for (int letter = 0; letter < 12; ++letter) {
        const Json::Value reply = use("YQH_A");
        // A reply without a rewardList counts as 0 here, as a missing member has no size.
        souls += static_cast<int>(reply["rewardList"].size());
        if (reply.isMember("partner")) {
            // The insertion fails if the same hero joins a second time.
            EXPECT_TRUE(joined.insert(reply["partner"]["resID"].asString()).second);
        }
    }
    EXPECT_GT(souls, 0);
    // Each of the 12 invitations brings either a new hero or one entry of souls, never both or
    // nothing.
    EXPECT_EQ(std::ssize(joined) + souls, 12);
}

TEST_F(BagItemsTest, AVipTrialEndsAtTheLevelThatTheRoleOwns) {
    playBeginner();
    EXPECT_EQ(use("tryvip_6")["vipLevel"], 6);
    // The level 1 that the role comes to own does not lower the trial's 6 while the trial runs. It
    // ends between 71 and 72 hours, and then the owned level shows.
    EXPECT_EQ(use("freevip_1")["vipLevel"], 6);
    wait(71 * kHour);
    EXPECT_EQ(login()["vipLevel"], 6);

    wait(kHour);
    const Json::Value reply = login();
    EXPECT_EQ(reply["vipLevel"], 1);
    EXPECT_EQ(reply["tmpVipDue"], 1);
    // The end of the trial is told once, so a second login no longer mentions it.
    EXPECT_FALSE(login().isMember("tmpVipDue"));
}

}  // namespace
}  // namespace server
