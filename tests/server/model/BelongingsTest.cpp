/*
 * Checks what a role owns and earns: its wallet, bags, rewards, experience and tasks. Each change
 * is made inside apply, which runs one command and returns its reply, and the effect is then read
 * from that reply, from a later login or from a second command. The state of the role lasts from
 * one command to the next within a test, so the order of the steps matters. A refused command must
 * leave nothing behind, including what it had done before the refusal.
 */
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Supplies.h"
#include "server/model/Tasks.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using namespace protocol;

class BelongingsTest : public RulesTest {
protected:
    BelongingsTest() { playBeginner(); }

    // Fills every free cell because a weapon takes a cell of its own; goods that stack would go
    // into a single cell and leave the others free.
    void fillBag() {
        apply([](Command& command) { Bag(command).add("jswq_01", Bag(command).freeCells()); });
    }
};

TEST_F(BelongingsTest, AChargeTellsTheNewBalanceAndARefusedOneUndoesTheCommand) {
    const int gold = login()["money"].asInt();
    EXPECT_EQ(apply([](Command& command) { Wallet(command).charge(Currency::Gold, 5); })["money"], gold - 5);

    // The balance is already gold - 5, so a price of gold is 5 too much. The last price is 2^32 +
    // 1, which would shrink to an affordable 1 if it were cut to 32 bits.
    for (const std::int64_t price : {std::int64_t{gold}, std::int64_t{-1}, (std::int64_t{1} << 32) + 1}) {
        const Json::Value reply = apply([&](Command& command) {
            // The item is added before the charge on purpose: the refusal has to take it back,
            // which the count of 0 below confirms.
            Bag(command).add("LP");
            Wallet(command).charge(Currency::Gold, price);
        });
        EXPECT_NE(reply["ackMsgFlag"], ACK_OK) << price;
    }
    apply([](Command& command) { EXPECT_EQ(Bag(command).count("LP"), 0); });
    EXPECT_EQ(login()["money"], gold - 5);
}

TEST_F(BelongingsTest, GoodsStackAndEquipmentDoesNot) {
    apply([](Command& command) {
        Bag bag(command);
        const int free = bag.freeCells();
        const Item first = bag.add("PYS", 3).at(0);
        const Item second = bag.add("PYS", 4).at(0);
        EXPECT_EQ(second.pos, first.pos);
        EXPECT_EQ(second.count, 7);

        const std::vector<Item> hats = bag.add("mzfj_01", 2);
        EXPECT_NE(hats.at(0).id(), hats.at(1).id());
        // Seven PYS share one cell and the two hats take one each, which makes three.
        EXPECT_EQ(bag.freeCells(), free - 3);

        EXPECT_EQ(bag.take("PYS", 7).count, 0);
        EXPECT_EQ(bag.add("LP").at(0).pos, first.pos) << "the freed cell is used again";
    });
    // Only one LP is left in the bag from the command above, so taking two is refused.
    EXPECT_EQ(apply([](Command& command) { Bag(command).take("LP", 2); })["ackMsgFlag"], ACK_CANNOT_AFFORD);
}

TEST_F(BelongingsTest, ShipEquipmentStacksByLevelInItsOwnBag) {
    apply([](Command& command) {
        Bag hold = Bag::holding(command, "shipeq_cannon_02");
        EXPECT_EQ(hold.add("shipeq_cannon_02", 2).at(0).pos, 0);
        // The same cannon at level 3 does not join the level 0 stack: its id ends in its level,
        // and it goes to the next cell, 1.
        const Item upgraded = hold.put(Item::create(command, "shipeq_cannon_02", 1, 3));
        EXPECT_EQ(upgraded.id(), "shipeq_cannon_02_3");
        EXPECT_EQ(upgraded.pos, 1);
        EXPECT_EQ(hold.count("shipeq_cannon_02_0"), 2);

        const Json::Value json = upgraded.toJson();
        EXPECT_GT(json["nValues"][0]["value"].asInt(), json["values"][0]["value"].asInt());
    });
}

TEST_F(BelongingsTest, SortingClosesGapsAndLosesNothing) {
    apply([](Command& command) {
        Bag bag(command);
        bag.add("jswq_03");
        // Removing the first item leaves a gap at position 0. The size is taken after that, so
        // sorting has to keep exactly this many items and place them at 0 to size - 1.
        bag.remove(0);
        const std::size_t size = bag.items().size();
        bag.sort();
        ASSERT_EQ(bag.items().size(), size);
        EXPECT_EQ(bag.items().back().pos, static_cast<int>(size) - 1);
        EXPECT_EQ(bag.at(0).resId(), "jswq_03");
    });
}

TEST_F(BelongingsTest, AFullBagDeclinesARewardOrLeavesWhatDoesNotFit) {
    fillBag();
    const int silver = login()["coin"].asInt();
    // With the bag full, LP needs a cell that is not there, while JJ can join a stack that the
    // beginner already holds.
    const Reward reward{.silver = 100, .items = {{"LP", 1}, {"JJ", 3}}};

    // By default a reward that does not fit is declined as a whole, so even the silver is not
    // paid.
    EXPECT_EQ(apply([&](Command& command) { grant(command, reward); })["kitbagFull"], 1);
    EXPECT_EQ(login()["coin"], silver);

    Granted granted;
    const Json::Value reply =
        apply([&](Command& command) { granted = grant(command, reward, WhenBagIsFull::LeaveItems); });
    EXPECT_EQ(reply["coin"], silver + 100);
    EXPECT_TRUE(granted.overflowed);
    ASSERT_EQ(granted.byKind.size(), 1u) << "the coupons join the stack that is there";
    // The outer count is what was gained, 3; the inner one is the stack after it, 2 + 3 = 5.
    EXPECT_EQ(granted.byKind[0]["count"], 3);
    EXPECT_EQ(granted.byKind[0]["reward"][0]["count"], 5);
}

TEST_F(BelongingsTest, LevellingUpRefillsPowerAndPushesTasksAndABiggerBag) {
    const int cells = login()["wareMaxCount"].asInt();
    // Sums the experience that levels 1 to 9 ask for, which is exactly what it takes to stand at
    // level 10 with none left over. The 7 added below must then remain as the experience shown.
    int toLevelTen = 0;
    for (int level = 1; level < 10; ++level)
        toLevelTen += tables().record("adv_upgrade_exp", level)["exp"].asInt();

    const Json::Value reply = apply([&](Command& command) {
        // Spends power first, since a refill could not be seen on a full balance.
        Wallet(command).charge(Currency::Power, 50);
        Captain(command).gainExp(toLevelTen + 7);
    });
    EXPECT_EQ(reply["lastLevel"], 1);
    EXPECT_EQ(reply["level"], 10);
    EXPECT_EQ(reply["exp"], 7);
    EXPECT_EQ(reply["powerA"], kMaxPower);
    EXPECT_EQ(events(reply, SVREVT_TASK_ADDED).at(0)["taskID"], "quest_fz_01");
    EXPECT_GT(events(reply, SVREVT_DATA).at(0)["pos"].asInt(), cells);
}

TEST_F(BelongingsTest, ExperienceStopsShortOfFullAtTheTopLevel) {
    // The gain is far beyond what the table asks for. The level stops at the number of records in
    // the table, and the experience one point short of full, so no further level ever looks due.
    const Json::Value reply = apply([](Command& command) { Captain(command).gainExp(100'000'000); });
    EXPECT_EQ(reply["level"].asUInt(), tables().table("adv_upgrade_exp").size());
    EXPECT_EQ(reply["exp"], reply["maxExp"].asInt() - 1);
}

TEST_F(BelongingsTest, TasksCountOnlyTheirOwnDeedsAndOnlyUpToTheGoal) {
    apply([](Command& command) { Tasks(command).give("quest_fz_02"); });
    // Each call is a command of its own, so the events it returns belong to that one report.
    const auto defeat = [&](const char* monster, int count) {
        const auto deed = [&](Command& command) { reportDeed(command, Deed::DefeatMonster, monster, count); };
        return events(apply(deed), SVREVT_TASK_PROGRESS);
    };
    EXPECT_TRUE(defeat("monster_crab", 1).empty());
    EXPECT_EQ(defeat("monster_rat", 3).at(0)["state"], 0);
    // Three and three make six, but the progress stops at the goal of 4 and the state turns to 1.
    // A report after that brings no progress event.
    const Json::Value last = defeat("monster_rat", 3).at(0);
    EXPECT_EQ(last["state"], 1);
    EXPECT_EQ(last["process"], 4);
    EXPECT_TRUE(defeat("monster_rat", 1).empty());
}

TEST_F(BelongingsTest, AReportWaitsForAReplyWithoutTaskChanges) {
    const Json::Value reply = apply([](Command& command) {
        // The report is pushed before the deed, yet the reply carries only the task's progress.
        // The report is kept and goes out once, with the next synchData.
        command.push(SVREVT_REPORT);
        reportDeed(command, Deed::WinMission, "stage01_1");
    });
    EXPECT_EQ(events(reply, SVREVT_TASK_PROGRESS).size(), 1u);
    EXPECT_TRUE(events(reply, SVREVT_REPORT).empty());
    EXPECT_EQ(events(send("synchData"), SVREVT_REPORT).size(), 1u);
}

TEST_F(BelongingsTest, AFinishedTaskGivesWayToItsSuccessorWhichCountsWhatIsAlreadyDone) {
    const Json::Value reply = apply([](Command& command) {
        // The mission is recorded as won before the successor is given, so quest_zx_02 must look
        // at the ledger when it is added and arrive with state 1 rather than wait for another win.
        Ledger::lasting(command)["mission"]["stage01_2"]["star"] = 3;
        Tasks tasks(command);
        // The finished task comes first, because giveDue hands out the successor only once its
        // predecessor is done.
        tasks.finish("quest_zx_01");
        tasks.giveDue();
    });
    const auto added = events(reply, SVREVT_TASK_ADDED);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["taskID"], "quest_zx_02");
    EXPECT_EQ(added[0]["state"], 1);
}

}  // namespace
}  // namespace server
