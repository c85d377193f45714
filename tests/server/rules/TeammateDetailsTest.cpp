/*
 * Checks what a player can do to one teammate and to the bag: changing equipment, buying cells,
 * sorting, and ranking up with souls. The helpers read the state in two ways: teammate and seated
 * take it from a new login, as a client sees it, while give, owned and gold go straight to the
 * models through apply. A test usually puts items or gold in place, sends a request, and then
 * checks both the reply and the state left behind, so that a refusal is also shown to have changed
 * nothing.
 */
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class TeammateDetailsTest : public RulesTest {
protected:
    // A reply without the flag reads as 0 and so counts as accepted; an answer such as kitbagFull
    // is told by its own member instead.
    static bool isRefused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }

    /// The first seated teammate, who wears a piece in every slot.
    std::string seated() {
        // The reply is held in a local because the loop runs over a reference into it.
        const Json::Value state = login();
        for (const Json::Value& id : state["formationList"]) {
            if (id != "-1") return id.asString();
        }
        return {};
    }

    /// A weapon of the tier for a teammate of the occupation.
    static std::string weaponFor(int occupation, int tier) {
        // Occupations count from 1, hence the index less one: occupation 2 and tier 4 give
        // "qswq_04".
        const char* kinds[] = {"jswq", "qswq", "xzwq", "hzwq"};
        return std::string(kinds[occupation - 1]) + "_0" + std::to_string(tier);
    }

    /// The first teammate of that kind.
    std::string idOf(const std::string& kind) {
        std::string id;
        // The result of findKind is used unchecked, so the kind must be one that the role's crew
        // has.
        apply([&](Command& command) { id = Crew(command).findKind(kind)->id(); });
        return id;
    }

    Json::Value teammate(const std::string& id) {
        const Json::Value state = login();
        for (const Json::Value& each : state["partnerList"]) {
            if (each["pID"] == id) return each;
        }
        // An unknown id gives a null value, in which every isMember check is false.
        return {};
    }

    /// Puts a new item into the bag and returns its cell.
    int give(const std::string& resId, int count = 1) {
        int pos = 0;
        // When the items fill several cells, the position returned is that of the first one
        // reported.
        apply([&](Command& command) { pos = Bag(command).add(resId, count).front().pos; });
        return pos;
    }

    int owned(const std::string& itemId) {
        int count = 0;
        apply([&](Command& command) { count = Bag(command).count(itemId); });
        return count;
    }

    int gold() {
        int balance = 0;
        apply([&](Command& command) { balance = Wallet(command).balance(Currency::Gold); });
        return balance;
    }
};

TEST_F(TeammateDetailsTest, APieceGoesOnAndTheOneItReplacesComesBackToTheBag) {
    playReadyRole();
    const std::string id = seated();
    const Json::Value worn = teammate(id)["weapon"];
    ASSERT_FALSE(worn.isNull());
    // Built from the teammate's own occupation, since a weapon of another one would be refused.
    const std::string better = weaponFor(teammate(id)["occ"].asInt(), 4);

    const int pos = give(better);
    const Json::Value on = send("equipPut", {{"pID", id}, {"pos", std::to_string(pos)}, {"type", "1"}});
    ASSERT_FALSE(isRefused(on));
    EXPECT_EQ(on["weapon"]["resID"], better);
    EXPECT_EQ(on["unloadEquip"]["itemID"], worn["itemID"]);
    EXPECT_EQ(on["unloadEquip"]["pos"], pos);  // the freed cell is the first free one
    EXPECT_GT(on["strN"].asInt(), 0);
    EXPECT_EQ(on["roleFightValue"], login()["roleFightValue"]);

    // With type 1, pos is the bag cell to take the piece from; with type 0 it is the slot to
    // empty, and slot 1 holds the weapon.
    const Json::Value off = send("equipPut", {{"pID", id}, {"pos", "1"}, {"type", "0"}});
    EXPECT_EQ(off["unloadEquip"]["resID"], better);
    // An empty slot is left out of the reply altogether, not sent as null.
    EXPECT_FALSE(off.isMember("weapon"));
    EXPECT_FALSE(teammate(id).isMember("weapon"));
    EXPECT_LT(off["str"].asInt(), on["str"].asInt());
}

TEST_F(TeammateDetailsTest, WhatTheTeammateCannotWearOrTheBagCannotHoldStaysWhereItIs) {
    playReadyRole();
    const std::string wearer = seated();
    const int occupation = teammate(wearer)["occ"].asInt();
    // Another occupation's weapon, and one above the teammate's level.
    for (const std::string& piece : {weaponFor(occupation % 4 + 1, 4), weaponFor(occupation, 5)}) {
        const int pos = give(piece);
        EXPECT_TRUE(
            isRefused(send("equipPut", {{"pID", wearer}, {"pos", std::to_string(pos)}, {"type", "1"}})))
            << piece;
        std::string still;
        // The refused piece must still lie in the very cell it was given.
        apply([&](Command& command) { still = Bag(command).at(pos).resId(); });
        EXPECT_EQ(still, piece);
    }
    // There is nothing to take off at position 5, so this is refused outright.
    EXPECT_TRUE(isRefused(send("equipPut", {{"pID", wearer}, {"pos", "5"}, {"type", "0"}})));

    // Taking a piece off needs a free cell, so all that are left are filled.
    apply([](Command& command) { Bag(command).add("jswq_01", Bag(command).freeCells()); });
    const Json::Value full = send("equipPut", {{"pID", wearer}, {"pos", "2"}, {"type", "0"}});
    EXPECT_EQ(full["kitbagFull"], 1);
    EXPECT_TRUE(teammate(wearer).isMember("armorHead"));
}

TEST_F(TeammateDetailsTest, EachCellCostsFourMoreThanTheOneBefore) {
    playReadyRole();
    struct Case {
        int open;
        int count;
        int price;
    };
    // The ready role's base price is 2.
    for (const Case& each :
         {Case{64, 1, 4 * 50 + 2}, Case{64, 2, (4 * 50 + 2) + (4 * 51 + 2)}, Case{20, 3, 26 + 30 + 34}}) {
        apply([&](Command& command) {
            // Both the cell count and the gold are set anew, so no case depends on the one before
            // it.
            Ledger::lasting(command).number("wareMaxCount") = each.open;
            Wallet(command).set(Currency::Gold, 1000);
        });
        const Json::Value reply = send("addCell", {{"count", std::to_string(each.count)}, {"type", "0"}});
        EXPECT_EQ(reply["cellCount"], each.open + each.count) << each.open;
        EXPECT_EQ(gold(), 1000 - each.price) << each.open;
    }

    // The last case left 23 cells open, so the next costs 4 * 9 + 2 = 38; the purse gets 37, one
    // too few.
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 4 * (23 - 14) + 2 - 1); });
    EXPECT_TRUE(isRefused(send("addCell", {{"count", "1"}, {"type", "0"}})));
    // A hundred cells from here would cost 23600, so gold is not what stops the purchase.
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 100000); });
    EXPECT_TRUE(isRefused(send("addCell", {{"count", "100"}, {"type", "0"}})));  // beyond the bag's limit
    EXPECT_EQ(login()["wareMaxCount"], 23);
}

TEST_F(TeammateDetailsTest, SortingClosesTheGaps) {
    playReadyRole();
    apply([](Command& command) {
        // Empties two cells near the front, so the items behind them have to move up.
        Bag bag(command);
        bag.remove(0);
        bag.remove(3);
    });
    const Json::Value reply = send("kitbagSort", {{"type", "0"}});
    ASSERT_GT(reply["kitbagList"].size(), 2u);
    // With no gaps, the place in the list and the cell number agree for every item.
    for (Json::ArrayIndex i = 0; i < reply["kitbagList"].size(); ++i)
        EXPECT_EQ(reply["kitbagList"][i]["pos"].asUInt(), i);
    EXPECT_EQ(reply["type"], 0);
}

TEST_F(TeammateDetailsTest, RankUpsTakeMoreSoulsEachStarAndTheFifthRaisesTheQuality) {
    playReadyRole();
    const std::string id = idOf("hero_sword_1");
    const int quality = teammate(id)["quality"].asInt();
    // Tops the souls up to 30 in all, whatever the role held before. The five rank-ups take 1 + 2
    // + 4 + 6 + 9 = 22 of them and leave 8.
    give("hun_sword_1", 30 - owned("hun_sword_1"));
    int left = 30;
    for (const int souls : {1, 2, 4, 6, 9}) {
        const Json::Value reply = send("rankUp", {{"pID", id}});
        ASSERT_FALSE(isRefused(reply));
        left -= souls;
        EXPECT_EQ(reply["useItem"][0]["count"], left);
        EXPECT_EQ(reply["useItem"][0]["itemID"], "hun_sword_1");
    }
    const Json::Value risen = teammate(id);
    EXPECT_EQ(risen["rankUpTimes"], 5);
    // The fifth rank-up turns the stars into one step of quality, and the stars start again at 1.
    EXPECT_EQ(risen["quality"], quality + 1);
    EXPECT_EQ(risen["star"], 1);
    // A sixth rank-up is refused, and the souls that are left stay untouched.
    EXPECT_TRUE(isRefused(send("rankUp", {{"pID", id}})));
    EXPECT_EQ(owned("hun_sword_1"), left);
}

TEST_F(TeammateDetailsTest, TooFewSoulsOrAJuniorTeammateRankNothingUp) {
    playReadyRole();
    const std::string id = idOf("hero_sword_3");
    give("hun_sword_3", 2);
    EXPECT_FALSE(isRefused(send("rankUp", {{"pID", id}})));
    const Json::Value short_ = send("rankUp", {{"pID", id}});  // two souls needed, one left
    EXPECT_TRUE(isRefused(short_));
    EXPECT_EQ(owned("hun_sword_3"), 1);
    // The star of the first rank-up stays; the failed second one takes neither star nor soul.
    EXPECT_EQ(teammate(id)["star"], 2);

    std::string junior;
    const Json::Value state = login();
    for (const Json::Value& each : state["partnerList"]) {
        // Looks for a teammate of low quality who is aboard; if several fit, the last one is used.
        if (each["quality"].asInt() <= 2 && each["ranks"] == 1) junior = each["pID"].asString();
    }
    ASSERT_FALSE(junior.empty());
    EXPECT_TRUE(isRefused(send("rankUp", {{"pID", junior}})));
}

}  // namespace
}  // namespace server
