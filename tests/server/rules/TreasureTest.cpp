/*
 * Checks the treasure hunt among players: finding who holds a piece, robbing it, completing sets,
 * laying traps and buying rob times. A typical test asks findTreasure for holders, picks the
 * weakest through weakestHolder so that the battle is won, sends robTreasure, and then looks at
 * both collections. State that belongs to another role is read or changed by a command made for
 * that role, while requests always come from the role in play. One test instead measures how much
 * memory the list of holders takes as their number grows.
 */
#include "server/model/Bag.h"
#include "server/model/Ledger.h"
#include "server/model/Treasures.h"
#include "server/model/Wallet.h"
#include "tests/server/HeapPeak.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class TreasureTest : public RulesTest {
protected:
    // A rob that fails because the piece is gone is not refused; its robFail member tells of it.
    static bool refused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }

    /// The holder of the lowest level, whom the ready role always beats.
    std::string weakestHolder(const std::string& pieceId) {
        const Json::Value list = send("findTreasure", {{"treasureID", pieceId}})["roleList"];
        std::string weakest;
        // Starts above the levels of the game, so that the first holder is taken. Of equal levels
        // the first listed stays, and an empty list gives an empty id.
        int level = 1000;
        for (const Json::Value& holder : list) {
            if (holder["level"].asInt() < level) {
                level = holder["level"].asInt();
                weakest = holder["rid"].asString();
            }
        }
        return weakest;
    }

    int heldBy(const std::string& rid, const std::string& pieceId) {
        int count = 0;
        apply([&](Command& command) {
            // The new command acts for the other role, so Treasures opens that role's collection
            // instead of the player's.
            Command theirs = command.as(command.realm().role(rid));
            // Pieces are kept by set, so the set is looked up from the piece first.
            count = Treasures(theirs).count(Treasures::setOf(tables(), pieceId), pieceId);
        });
        return count;
    }

    int today(const char* key) {
        int value = 0;
        apply([&](Command& command) { value = Ledger::today(command).number(key); });
        return value;
    }
};

TEST_F(TreasureTest, EveryPieceHasHoldersAmongTheOtherCaptains) {
    playReadyRole();
    for (const std::string& setId : tables().table("treasure").getMemberNames()) {
        for (const std::string& pieceId : tables().table("treasure")[setId]["extra"].getMemberNames()) {
            const Json::Value list = send("findTreasure", {{"treasureID", pieceId}})["roleList"];
            ASSERT_FALSE(list.empty()) << pieceId;
            for (const Json::Value& holder : list) {
                EXPECT_NE(holder["rid"], m_roleId);
                // A listed holder must really have the piece, not merely have had it once.
                EXPECT_GT(heldBy(holder["rid"].asString(), pieceId), 0);
                EXPECT_TRUE(holder["sCount"].isInt());
                EXPECT_FALSE(holder["rName"].asString().empty());
            }
        }
    }
    // A piece that no set knows is refused, not answered with an empty list.
    EXPECT_TRUE(refused(send("findTreasure", {{"treasureID", "bw_9_9"}})));
}

/// Every ready role holds the same pieces, so a piece's holders grow with the players; the list of them must
/// not hold them all at once.
TEST_F(TreasureTest, ListingTheHoldersOfAPieceTakesNoMoreMemoryWhenManyHoldIt) {
    // Where heap peaks cannot be measured, the test is skipped, as its numbers would mean nothing.
    if (!canMeasureHeapPeaks()) GTEST_SKIP() << kNoHeapPeaks;
    constexpr char kPiece[] = "bw_1_1";
    constexpr int kHolders = 30;
    // Each ready role holds about a quarter of a MiB while it is loaded; its card takes a few hundred bytes.
    constexpr std::int64_t kAllowedGrowth = 1 << 20;
    playReadyRole();
    // Declared outside the measured call, so the list can be counted after the measuring.
    Json::Value list;
    const auto listHolders = [&] {
        return heapPeakDuring([&] { list = send("findTreasure", {{"treasureID", kPiece}})["roleList"]; });
    };
    // Measured before the new holders exist, as the base for the comparison.
    const std::int64_t few = listHolders();
    const Json::ArrayIndex listed = list.size();
    for (int k = 0; k < kHolders; ++k)
        m_server.ensureRole(REALM_READY, "holder " + std::to_string(k), "token");
    const std::int64_t many = listHolders();
    // The new holders must all be listed, or a low peak would prove nothing.
    ASSERT_EQ(list.size(), listed + kHolders);
    EXPECT_LT(many, few + kAllowedGrowth)
        << "with " << listed << " holders " << few << " bytes, with " << list.size() << " " << many;
}

TEST_F(TreasureTest, AWonRobMovesThePieceAndSpendsARobTime) {
    playReadyRole();
    const std::string holder = weakestHolder("bw_3_1");
    // Both counts are taken before the rob, as the checks below compare with them.
    const int theirs = heldBy(holder, "bw_3_1");
    const int times = today("robTimes");

    const Json::Value rob = send("robTreasure", {{"treasureID", "bw_3_1"}, {"holderID", holder}});
    ASSERT_FALSE(refused(rob));
    EXPECT_EQ(rob["robFail"], 0);
    EXPECT_EQ(rob["trID"], "bw_3_1");
    ASSERT_EQ(rob["win"], 1);
    // Either the rounds at sea are told, or an integer shipWin; a missing member reads as null,
    // which is no integer.
    EXPECT_TRUE(rob.isMember("roundLst") || rob["shipWin"].isInt());
    EXPECT_TRUE(rob.isMember("round"));
    EXPECT_EQ(rob["robTimes"], times - 1);
    EXPECT_EQ(rob["tsBean"]["resID"], "ocean_3");
    EXPECT_EQ(rob["tsBean"]["treasure"]["bw_3_1"]["count"], 1);
    EXPECT_EQ(heldBy(holder, "bw_3_1"), theirs - 1);
    // The role held none before, so this one piece is the robbed one.
    EXPECT_EQ(heldBy(m_roleId, "bw_3_1"), 1);
    // The set has still other pieces missing, so no reward is due.
    EXPECT_FALSE(rob.isMember("trReward"));
}

TEST_F(TreasureTest, RobbingTheLastPieceOfASetCompletesIt) {
    playReadyRole();  // holds two of the three pieces of ocean_2
    const Json::Value rob =
        send("robTreasure", {{"treasureID", "bw_2_3"}, {"holderID", weakestHolder("bw_2_3")}});
    ASSERT_EQ(rob["win"], 1);
    EXPECT_EQ(rob["tsBean"]["complete"], 1);
    const Json::Value& set = tables().record("treasure", "ocean_2");
    EXPECT_EQ(rob["trReward"]["trCoin"], set["coin"]);
    EXPECT_EQ(rob["trReward"]["trMoney"], set["money"]);
    // A new login shows that the completed set was kept and not only reported in the reply.
    const Json::Value sets = login()["treasureSet"];
    bool told = false;
    for (const Json::Value& held : sets) told |= held["resID"] == "ocean_2" && held["complete"] == 1;
    EXPECT_TRUE(told);
}

TEST_F(TreasureTest, ARobbedPieceLeavesAGapThatTheLastPieceDoesNotClose) {
    playReadyRole();  // holds two of the three pieces of ocean_2
    // The robbed piece then makes up for this one in number but not in kind: the role again has
    // two of three.
    apply([](Command& command) { ASSERT_TRUE(Treasures(command).takePiece("ocean_2", "bw_2_2")); });
    const Json::Value rob =
        send("robTreasure", {{"treasureID", "bw_2_3"}, {"holderID", weakestHolder("bw_2_3")}});
    ASSERT_EQ(rob["win"], 1);
    // A piece that was lost stays in the reply with a count of 0.
    EXPECT_EQ(rob["tsBean"]["treasure"]["bw_2_2"]["count"], 0);
    EXPECT_EQ(rob["tsBean"]["complete"], 0);
    EXPECT_FALSE(rob.isMember("trReward"));
}

TEST_F(TreasureTest, WhatMakingASetWholePays) {
    struct Case {
        const char* setId;
        std::vector<std::string> given;  ///< pieces handed to the role before the rob
        const char* robbed;
        bool completedBefore;
        int silver, gold;
        const char* item;
    };
    const Json::Value& ocean1 = tables().record("treasure", "ocean_1");
    const Json::Value& ocean21 = tables().record("treasure", "ocean_21");
    // In each case the given pieces and the robbed one together make the set whole. The first set
    // is completed for the second time and the other for the first, so the two show the small and
    // the full reward.
    for (const Case& c : {
             // ocean_1 is completed already: once more it pays a tenth of its silver and nothing else.
             Case{"ocean_1", {"bw_1_2"}, "bw_1_3", true, ocean1["coin"].asInt() / 10, 0, nullptr},
             // The sets of the far seas pay their item with the silver and the gold.
             Case{"ocean_21",
                  {"bw_21_1", "bw_21_2"},
                  "bw_21_3",
                  false,
                  ocean21["coin"].asInt(),
                  ocean21["money"].asInt(),
                  "YQH_B"},
         }) {
        SCOPED_TRACE(c.setId);
        playReadyRole();
        int items = 0;
        apply([&](Command& command) {
            for (const std::string& piece : c.given) Treasures(command).addPiece(c.setId, piece);
            // Counted before the rob, as the role may hold some already.
            if (c.item) items = Bag(command).count(c.item);
        });
        // Reads silver and gold together, so that both can be compared in one step before and
        // after.
        const auto purse = [this] {
            std::pair<int, int> held;
            apply([&](Command& command) {
                held = {Wallet(command).balance(Currency::Silver), Wallet(command).balance(Currency::Gold)};
            });
            return held;
        };
        const auto [silver, gold] = purse();
        const Json::Value rob =
            send("robTreasure", {{"treasureID", c.robbed}, {"holderID", weakestHolder(c.robbed)}});
        ASSERT_EQ(rob["win"], 1);
        EXPECT_EQ(rob["tsBean"]["complete"], 1);
        const Json::Value& reward = rob["trReward"];
        EXPECT_EQ(reward["trCoin"], c.silver);
        // A missing member reads as null, and asInt makes it 0, so this holds for the repeated set
        // too; the next line checks that the member itself is absent. The reply is const, so
        // reading the member does not create it.
        EXPECT_EQ(reward["trMoney"].asInt(), c.gold);
        EXPECT_EQ(reward.isMember("trMoney"), !c.completedBefore);
        EXPECT_EQ(purse(), std::pair(silver + c.silver, gold + c.gold));
        if (c.item) {
            EXPECT_EQ(reward["trItem"][0], c.item);
            apply([&](Command& command) { EXPECT_EQ(Bag(command).count(c.item), items + 1); });
        } else {
            EXPECT_FALSE(reward.isMember("trItem"));
        }
    }
}

TEST_F(TreasureTest, APieceThatIsGoneFailsTheRobWithoutCost) {
    playReadyRole();
    const std::string holder = weakestHolder("bw_3_1");
    apply([&](Command& command) {
        Command theirs = command.as(command.realm().role(holder));
        // Takes the pieces one by one until none is left, while the id of the holder stays valid
        // for the request.
        while (Treasures(theirs).takePiece("ocean_3", "bw_3_1")) {
        }
    });
    const int times = today("robTimes");
    const Json::Value rob = send("robTreasure", {{"treasureID", "bw_3_1"}, {"holderID", holder}});
    // The request is answered, not refused: robFail tells the client, no battle is reported, and
    // the rob time is kept.
    EXPECT_EQ(rob["robFail"], 1);
    EXPECT_EQ(rob["trID"], "bw_3_1");
    EXPECT_FALSE(rob.isMember("win"));
    EXPECT_EQ(today("robTimes"), times);
}

TEST_F(TreasureTest, ARobNeedsARobTimeAnotherHolderAndAPiece) {
    playReadyRole();
    const std::string holder = weakestHolder("bw_3_1");
    // Nobody can rob themselves.
    EXPECT_TRUE(refused(send("robTreasure", {{"treasureID", "bw_3_1"}, {"holderID", m_roleId}})));
    EXPECT_TRUE(refused(send("robTreasure", {{"treasureID", "bw_9_9"}, {"holderID", holder}})));
    // A holder who has gone, named from a list shown before, no longer holds the piece.
    EXPECT_EQ(send("robTreasure", {{"treasureID", "bw_3_1"}, {"holderID", "987654"}})["robFail"], 1);
    // Set to zero only now, so that the refusals above cannot be blamed on missing rob times.
    apply([](Command& command) { Ledger::today(command)["robTimes"] = 0; });
    EXPECT_TRUE(refused(send("robTreasure", {{"treasureID", "bw_3_1"}, {"holderID", holder}})));
    // After all these attempts no piece may have changed hands.
    EXPECT_EQ(heldBy(m_roleId, "bw_3_1"), 0);
}

TEST_F(TreasureTest, TrapsLieOnHeldPiecesUpToTheLimitAndGoOffWhenRobbed) {
    playReadyRole();  // holds bw_2_1 with one trap, and trap items
    int items = 0;
    apply([&](Command& command) { items = Bag(command).count("XJ"); });
    // Two traps are laid below, and each uses an item.
    ASSERT_GE(items, 2);

    const Json::Value laid = send("setTrap", {{"treasureID", "bw_2_1"}});
    EXPECT_EQ(laid["tSetID"], "ocean_2");
    EXPECT_EQ(laid["tID"], "bw_2_1");
    // One trap lay there already, so the count goes from 1 to 2 and then to 3.
    EXPECT_EQ(laid["trap"], 2);
    EXPECT_EQ(laid["item"]["count"], items - 1);
    EXPECT_EQ(send("setTrap", {{"treasureID", "bw_2_1"}})["trap"], 3);
    EXPECT_TRUE(refused(send("setTrap", {{"treasureID", "bw_2_1"}})));  // trapMax is 3
    EXPECT_TRUE(refused(send("setTrap", {{"treasureID", "bw_3_1"}})));  // not held

    // A captain with a trapped piece: the robber's ship starts the battle hurt, and the traps are spent.
    const std::string holder = weakestHolder("bw_3_1");
    apply([&](Command& command) {
        // The traps are reached through a pointer into the holder's collection, so writing to it
        // arms the piece directly, past the limit and the items.
        Command theirs = command.as(command.realm().role(holder));
        *Treasures(theirs).traps("ocean_3", "bw_3_1") = 2;
    });
    send("robTreasure", {{"treasureID", "bw_3_1"}, {"holderID", holder}});
    apply([&](Command& command) {
        Command theirs = command.as(command.realm().role(holder));
        // Both traps are spent by a single rob, not one at a time.
        EXPECT_EQ(*Treasures(theirs).traps("ocean_3", "bw_3_1"), 0);
    });
}

TEST_F(TreasureTest, RobTimesCostTwentyGoldEachWithinTheVipAllowance) {
    struct Case {
        int vipLevel;
        int boughtBefore;
        int count;
        bool sold;
    };
    // At VIP level 5 ten rob times can be bought a day: none bought and ten asked, or nine and
    // one, just fit. Nine and two do not, and then nothing is sold, not even the one that would
    // fit. Level 0 may buy none.
    for (const Case& c : {Case{5, 0, 1, true}, Case{5, 0, 10, true}, Case{5, 9, 1, true},
                          Case{5, 9, 2, false}, Case{5, 10, 1, false}, Case{0, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.vipLevel << " " << c.boughtBefore << " " << c.count);
        playReadyRole();
        apply([&](Command& command) {
            // Sets every counter that the case depends on, so that earlier cases leave no trace;
            // with no rob times at the start, the reply shows just those bought.
            Ledger::lasting(command)["vipLevel"] = c.vipLevel;
            Ledger::today(command)["robSupTimes"] = c.boughtBefore;
            Ledger::today(command)["robTimes"] = 0;
        });
        const int gold = login()["money"].asInt();
        const Json::Value reply = send("robSupply", {{"count", std::to_string(c.count)}});
        if (c.sold) {
            EXPECT_EQ(reply["robTimes"], c.count);
            EXPECT_EQ(reply["robSupTimes"], c.boughtBefore + c.count);
            EXPECT_EQ(reply["money"], gold - 20 * c.count);
        } else {
            // Going beyond the allowance is answered with fail, not refused, and takes no gold.
            EXPECT_EQ(reply["fail"], 1);
            EXPECT_EQ(login()["money"], gold);
            EXPECT_EQ(today("robTimes"), 0);
        }
    }
}

TEST_F(TreasureTest, RobTimesNeedTheGold) {
    playReadyRole();
    // Asks for far more gold than the role owns, to empty the purse.
    apply([](Command& command) { Wallet(command).drain(Currency::Gold, 1 << 30); });
    EXPECT_TRUE(refused(send("robSupply", {{"count", "1"}})));
    // A count of 0 would cost nothing at 20 gold each, yet it is refused as well.
    EXPECT_TRUE(refused(send("robSupply", {{"count", "0"}})));
}

}  // namespace
}  // namespace server
