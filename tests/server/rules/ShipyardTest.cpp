/*
 * Drives the shipyard's commands (building, using and scrapping ships, mounting and upgrading
 * equipment, opening positions, seating sailors) and checks both the reply and the stored result.
 * The fixture's helpers read the stored game through apply, so a test can compare ships and money
 * before and after a request. The tests work on the ready role, whose ships, equipment and VIP
 * power they rely on; a beginner, or a VIP level set to 0, serves for the cases without that
 * power. Within a test the steps build on each other, since each successful request changes the
 * role that the next one meets.
 */
#include "server/model/Bag.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class ShipyardTest : public RulesTest {
protected:
    // Looks at the acknowledgement code alone. Some rules answer through a field of their own
    // instead, such as fail or fireState, and the tests check that field directly.
    static bool isRefused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }

    // The id is copied out because the model objects work on the Command, which is at hand only
    // inside apply. The role must have a ship in use, as the result is dereferenced unchecked.
    std::string inUse() {
        std::string id;
        apply([&](Command& command) { id = Fleet(command).inUse()->id(); });
        return id;
    }

    /// A ship that is neither in use nor training.
    std::string idle() {
        // Stays empty if no ship qualifies; if several do, the last one in the fleet wins.
        std::string id;
        apply([&](Command& command) {
            const Fleet fleet(command);
            for (const Ship& ship : fleet.all()) {
                if (ship.id() != fleet.inUse()->id() && ship.trainingSecondsLeft() == 0) id = ship.id();
            }
        });
        return id;
    }

    int balance(Currency currency) {
        int amount = 0;
        apply([&](Command& command) { amount = Wallet(command).balance(currency); });
        return amount;
    }

    // As new ships are appended, this count less one is also the index of the newest ship in the
    // login's shipList.
    int shipCount() {
        int count = 0;
        apply([&](Command& command) { count = static_cast<int>(Fleet(command).all().size()); });
        return count;
    }
};

TEST_F(ShipyardTest, AShipIsBuiltByATrimmedNameThatFitsAndIsNotTaken) {
    playReadyRole();
    // The refused names are blank after trimming, too long, already taken, or contain characters
    // such as a zero-width space, a no-break space or a leading combining accent. The limit is not
    // one of bytes: "Magnificent" has 11 and is refused, while the shorter of the two escaped
    // names has 15 and is built. The last name loses its outer spaces but keeps the inner one.
    struct Case {
        const char* name;
        bool built;
    };
    // The ready role has room for two more ships.
    for (const Case& each :
         {Case{"   ", false}, Case{"Magnificent", false}, Case{"Zephyr", false}, Case{"Zeph\u200Byr", false},
          Case{"Sea\u00A0Dog", false}, Case{"\u0301Gull", false},
          Case{"\xe6\xb5\xb7\xe9\xb8\xa5\xe5\x8f\xb7\xe8\x88\xb9\xe9\xa3\x8e\xe6\x9a\xb4", false},
          Case{"\xe6\xb5\xb7\xe9\xb8\xa5\xe5\x8f\xb7\xe8\x88\xb9\xe9\xa3\x8e", true},
          Case{" A& #B ", true}}) {
        // Read again for every case, because each ship built changes both the count and the
        // silver.
        const int before = shipCount();
        const int silver = balance(Currency::Silver);
        const Json::Value reply = send("buildShip", {{"name", each.name}, {"type", "2"}});
        EXPECT_EQ(!isRefused(reply), each.built) << each.name;
        EXPECT_EQ(shipCount(), before + (each.built ? 1 : 0)) << each.name;
        if (!each.built) continue;
        EXPECT_LT(balance(Currency::Silver), silver);
        EXPECT_EQ(reply["ship"]["type"], 2);
        EXPECT_GT(reply["buildShipCoin"].asInt(), 0);
    }
    // The last case was sent as " A& #B ", so this shows that the trimmed form is what gets
    // stored.
    EXPECT_EQ(login()["shipList"][shipCount() - 1]["name"], "A& #B");
    // The dock is full now.
    EXPECT_TRUE(isRefused(send("buildShip", {{"name", "Spare"}, {"type", "1"}})));
}

TEST_F(ShipyardTest, TheShipInUseAndATrainingShipStayWhileAnotherIsScrappedWithItsEquipment) {
    playReadyRole();
    EXPECT_TRUE(isRefused(send("discardShip", {{"sID", inUse()}})));
    std::string training;
    apply([&](Command& command) {
        for (const Ship& ship : Fleet(command).all()) {
            if (ship.trainingSecondsLeft() > 0) training = ship.id();
        }
    });
    // Without a training ship the next request would carry an empty id and prove nothing about
    // training.
    ASSERT_FALSE(training.empty());
    // A ship in training is kept with fireState 1 in the reply, which the client can tell apart
    // from other refusals.
    EXPECT_EQ(send("discardShip", {{"sID", training}})["fireState"], 1);

    // The old ship in use, with its equipment, goes once another sails.
    const std::string old = inUse();
    // The former ship's id has to be noted before useShip, since inUse() names the new ship
    // afterwards. idle() leaves out the training ship, so the chosen one is free to sail.
    const std::string next = idle();
    ASSERT_FALSE(send("useShip", {{"sID", next}})["ship"].isNull());
    EXPECT_EQ(inUse(), next);
    const int silver = balance(Currency::Silver);
    const Json::Value scrapped = send("discardShip", {{"sID", old}});
    ASSERT_FALSE(isRefused(scrapped));
    EXPECT_GT(scrapped["shipEquipList"].size(), 0u);
    EXPECT_EQ(balance(Currency::Silver), silver + 100);
    // One ship of three is gone; the two earlier attempts removed none.
    EXPECT_EQ(shipCount(), 2);
}

TEST_F(ShipyardTest, APieceGoesOnAMountOfItsKindAndTheOneThereComesBack) {
    playReadyRole();
    const std::string ship = inUse();
    int pos = 0;
    // The request names the bag cell that holds the piece, so the cell given to the new cannon is
    // remembered.
    apply([&](Command& command) { pos = Bag(command, SHIP_BAG).add("shipeq_cannon_04").front().pos; });
    // Type 1 mounts a piece and type 0 takes it off. The seID is the id of the single item, made
    // of the resource id and a suffix, whereas resID below is the bare resource id.
    const Json::Value on = send("shipEquipPut", {{"sID", ship},
                                                 {"shipEquipPos", "7"},
                                                 {"type", "1"},
                                                 {"seID", "shipeq_cannon_04_0"},
                                                 {"pos", std::to_string(pos)}});
    ASSERT_FALSE(isRefused(on));
    EXPECT_EQ(on["shipEquip"]["itemID"], "shipeq_cannon_04_0");
    EXPECT_TRUE(on["cshipEquip"].isMember("pos"));  // the gun that was there
    bool mounted = false;
    // If position 7 is missing from the list, mounted stays false and the check fails.
    for (const Json::Value& piece : on["ship"]["equipList"]) {
        if (piece["equipPos"] == 7) mounted = piece["resID"] == "shipeq_cannon_04";
    }
    EXPECT_TRUE(mounted);

    // A gun is no sail, and a locked mount takes nothing.
    apply([&](Command& command) { pos = Bag(command, SHIP_BAG).add("shipeq_cannon_04").front().pos; });
    // The first cannon left the bag when it was mounted, so a second was added for these attempts.
    // A refusal leaves it in its cell, and both can therefore name the same pos. Mount 5 is there
    // for the wrong kind and 14 for the locked position.
    for (const char* mount : {"5", "14"}) {
        EXPECT_TRUE(isRefused(send("shipEquipPut", {{"sID", ship},
                                                    {"shipEquipPos", mount},
                                                    {"type", "1"},
                                                    {"seID", "shipeq_cannon_04_0"},
                                                    {"pos", std::to_string(pos)}})))
            << mount;
    }

    // Taking a piece off needs no pos, as it comes out of the ship and not out of a bag cell.
    const Json::Value off =
        send("shipEquipPut",
             {{"sID", ship}, {"shipEquipPos", "7"}, {"type", "0"}, {"seID", "shipeq_cannon_04_0"}});
    ASSERT_FALSE(isRefused(off));
    EXPECT_EQ(off["cshipEquip"]["resID"], "shipeq_cannon_04");
}

TEST_F(ShipyardTest, AnUpgradeTakesSilverAndPlainCopiesUpToTheTopLevel) {
    playReadyRole();
    const std::string ship = inUse();
    std::string itemId;
    int copiesNeeded = 0;
    apply([&](Command& command) {
        // The mounted gun is copied, and exactly as many plain copies as its next upgrade needs go
        // into the ship bag.
        const Item gun = *Fleet(command).get(ship).equipment(7);
        itemId = gun.id();
        copiesNeeded = gun.upgradeCopies();
        Bag(command, SHIP_BAG).add(gun.resId(), copiesNeeded);
    });
    const int silver = balance(Currency::Silver);
    const Json::Value up = send("upShipEquip", {{"sID", ship}, {"seID", itemId}, {"shipEquipPos", "7"}});
    ASSERT_FALSE(isRefused(up));
    EXPECT_EQ(up["shipEquip"]["equipPos"], 7);
    EXPECT_EQ(up["useList"].size(), 1u);
    EXPECT_LT(balance(Currency::Silver), silver);
    const std::string upgraded = up["shipEquip"]["itemID"].asString();
    // The level is part of the item id, so an upgraded gun has a new id and later requests must
    // use that one.
    EXPECT_NE(upgraded, itemId);

    // Without copies, and at the top level, nothing changes.
    apply([&](Command& command) {
        // Emptying the ship bag leaves the gun without copies for a further upgrade.
        Bag bag(command, SHIP_BAG);
        for (const Item& item : bag.items()) bag.take(item.id(), item.count);
    });
    EXPECT_TRUE(isRefused(send("upShipEquip", {{"sID", ship}, {"seID", upgraded}, {"shipEquipPos", "7"}})));
    apply([&](Command& command) {
        Ship mounted = Fleet(command).get(ship);
        // Raises the gun to the top level, 12, by taking it off, changing it and mounting it
        // again. Its id is read after the change because it depends on the level. The fresh copies
        // make sure that the refusal below does not come from a lack of them.
        Item top = *mounted.unmount(7);
        top.upLevel = 12;
        mounted.mount(7, top);
        itemId = top.id();
        Bag(command, SHIP_BAG).add(top.resId(), 10);
    });
    EXPECT_TRUE(isRefused(send("upShipEquip", {{"sID", ship}, {"seID", itemId}, {"shipEquipPos", "7"}})));
}

TEST_F(ShipyardTest, APositionOpensEarlyForItsGoldOnlyOnceAndWithTheVipPower) {
    playReadyRole();
    const int gold = balance(Currency::Gold);
    EXPECT_TRUE(isRefused(send("openCabin", {{"pos", "1"}})));  // open by level already
    const Json::Value opened = send("openCabin", {{"pos", "14"}});
    ASSERT_FALSE(isRefused(opened));
    EXPECT_EQ(opened["pos"], 14);
    // The price comes from the open_cabin table, so the test still holds when the table changes.
    EXPECT_EQ(balance(Currency::Gold), gold - tables().record("open_cabin", 14)["money"].asInt());
    EXPECT_TRUE(isRefused(send("openCabin", {{"pos", "14"}})));

    // Switches to a role without the VIP power. That is answered with fail, not with a refusing
    // acknowledgement.
    playBeginner();
    EXPECT_EQ(send("openCabin", {{"pos", "2"}})["fail"], 1);
}

TEST_F(ShipyardTest, SailorsSitInTheCabinOfTheirTradeAndTheQuickButtonsWantTheVipPower) {
    playReadyRole();
    const std::string ship = inUse();
    // For both quick buttons type 0 clears the ship and type 1 fills it. Clearing first means that
    // whoever sits in a cabin afterwards was put there by the second request.
    const Json::Value out = send("allToCabin", {{"sID", ship}, {"type", "0"}});
    ASSERT_FALSE(isRefused(out));
    for (const Json::Value& cabin : out["ship"]["cabinList"]) EXPECT_EQ(cabin["pID"], "") << cabin["pos"];
    const Json::Value in = send("allToCabin", {{"sID", ship}, {"type", "1"}});
    int seated = 0;
    for (const Json::Value& cabin : in["ship"]["cabinList"]) seated += cabin["pID"] != "" ? 1 : 0;
    EXPECT_GT(seated, 0);

    const Json::Value equipOff = send("shipEquipAll", {{"sID", ship}, {"type", "0"}});
    EXPECT_EQ(equipOff["ship"]["equipList"].size(), 0u);
    EXPECT_GT(send("shipEquipAll", {{"sID", ship}, {"type", "1"}})["ship"]["equipList"].size(), 0u);

    // Taking the VIP level away from the same role shows that the power alone decides, since both
    // buttons worked a moment ago.
    apply([](Command& command) { Ledger::lasting(command)["vipLevel"] = 0; });
    EXPECT_EQ(send("allToCabin", {{"sID", ship}, {"type", "1"}})["fail"], 1);
    EXPECT_EQ(send("shipEquipAll", {{"sID", ship}, {"type", "0"}})["fail"], 1);
}

}  // namespace
}  // namespace server
