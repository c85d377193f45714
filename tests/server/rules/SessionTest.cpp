/*
 * Checks what a login and the regular synchData poll tell the client, and how stored state moves
 * on as time passes. A test starts by choosing a role with playBeginner or playReadyRole. It then
 * alternates between requests made as a client would (login, send) and direct access to the stored
 * game through apply, and wait moves the clock between them. Values cross from apply to the rest
 * of a test through captured locals. Expectations about time use exact seconds, so the order and
 * length of the waits matter.
 */
#include <gmock/gmock.h>

#include <functional>

#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using SessionTest = RulesTest;

TEST_F(SessionTest, ABeginnerCanFightAndSailAndHasAStoryToFollow) {
    playBeginner();
    const Json::Value reply = login();
    EXPECT_EQ(reply["level"], 1);
    EXPECT_EQ(reply["powerA"], reply["powerMaxA"]);
    EXPECT_EQ(reply["food"], reply["foodMax"]);
    EXPECT_TRUE(contains(reply["formationList"], reply["partnerList"][0]["pID"]));
    EXPECT_EQ(reply["shipList"][0]["isUse"], true);
    ASSERT_EQ(reply["taskList"].size(), 1u);
    EXPECT_EQ(reply["taskList"][0]["resID"], "quest_zx_01");
    EXPECT_FALSE(reply.isMember("svrEvtLst"));
}

// Every item type in the configuration must be held, so a new type added to item_config fails this
// test until the ready role gets such an item.
TEST_F(SessionTest, TheReadyRoleHasEveryKindOfItemAndRoomForMore) {
    playReadyRole();
    const Json::Value reply = login();
    std::set<int> types;
    for (const Json::Value& item : reply["kitbagList"]) types.insert(item["type"].asInt());
    for (const Json::Value& item : tables().table("item_config")) {
        ASSERT_THAT(types, testing::Contains(item["type"].asInt()));
    }
    EXPECT_GE(reply["wareMaxCount"].asInt() - reply["wareUseCount"].asInt(), 10);
    const auto inTeam = std::ranges::count_if(reply["partnerList"],
                                              [](const Json::Value& each) { return each["ranks"] == 1; });
    // Strictly less than the limit, so at least one more crew member can still join the team.
    EXPECT_LT(inTeam, reply["rank1MaxCount"].asInt());
    EXPECT_TRUE(
        contains(reply["taskList"], object({{"resID", "quest_zx_23"}, {"state", 1}, {"process", 1}})));
    EXPECT_FALSE(
        contains(reply["taskList"], object({{"resID", "quest_zx_01"}, {"state", 0}, {"process", 0}})));
}

TEST_F(SessionTest, SeededCharactersGrowStrongerWithTheirLevel) {
    playBeginner();
    // Keyed by level: if several seeded roles share one, the last visited overwrites the others,
    // and each level is judged by a single value.
    std::map<int, int> fightValueByLevel;
    apply([&](Command& command) {
        for (Role* role : command.realm().roles()) {
            Command other = command.as(*role);
            if (role->isSeeded()) fightValueByLevel[role->level()] = Captain(other).fightValue();
        }
    });
    // Without enough distinct levels the loop below would compare little or nothing and still
    // pass.
    ASSERT_GE(fightValueByLevel.size(), 20u);
    for (const auto& [level, fightValue] : fightValueByLevel) {
        // Neighbouring levels may overlap in strength, so each level is compared with the first
        // one at least five higher. With levels 10, 12 and 16, level 10 looks for 15 and finds 16.
        // The map is sorted, so once a level has no such partner the later ones have none either
        // and the loop can stop.
        const auto stronger = fightValueByLevel.lower_bound(level + 5);
        if (stronger == fightValueByLevel.end()) break;
        EXPECT_GT(stronger->second, fightValue) << level;
    }
}

TEST_F(SessionTest, OtherCaptainsSailAndFightUnderNamesOfTheirOwn) {
    playBeginner();
    std::set<std::string> shipNames;
    apply([&](Command& command) {
        for (Role* role : command.realm().roles()) {
            // The player's own role is among the realm's roles too and is passed over here, since
            // its crew and ship may carry the story's names.
            if (!role->isSeeded()) continue;
            Command other = command.as(*role);
            for (const Teammate& teammate : Crew(other).all())
                for (const char* storyName : {"Mira", "Jonas"})
                    EXPECT_NE(teammate.name.get(), storyName) << role->name();
            for (const Ship& ship : Fleet(other).all()) shipNames.insert(ship.name.get());
        }
    });
    // The player's ship is the "Petrel"; a rob target's may be one by chance, but not every one is.
    EXPECT_GT(shipNames.size(), 1u);
}

// A rival stands beside the player on one screen: its ship beside the player's in a sea fight, its crew
// facing the player's on deck. None wears the face of one of the new role's crew, nor sails a look that a
// player's ship can wear.
TEST_F(SessionTest, OtherCaptainsWearNoFaceOfTheNewCrewAndSailNoLookOfAPlayersShip) {
    playBeginner();
    // Gathers both pictures of each crew member into one set, read from the crew configuration.
    const auto facesOf = [](Command& command) {
        std::set<std::string> faces;
        for (const Teammate& teammate : Crew(command).all()) {
            for (const char* picture : {"headImg", "bodyImg"})
                faces.insert(teammate.config()[picture].asString());
        }
        return faces;
    };
    // Looks are compared by their picture and not by their id, because two ids with the same
    // iconPath would look alike on the screen.
    const auto pictureOf = [this](const std::string& look) {
        return tables().record("ship_avatar", look)["iconPath"].asString();
    };
    // Holds the pictures a player's ship can show: the default look of every ship type, and below
    // it every look that has a price.
    std::set<std::string> playersLooks;
    for (const Json::Value& type : tables().table("ship_type"))
        playersLooks.insert(pictureOf(type["defaultAvatar"].asString()));
    for (const Json::Value& look : tables().table("ship_avatar")) {
        if (look["price"].asInt() > 0) playersLooks.insert(look["iconPath"].asString());
    }
    apply([&](Command& command) {
        const std::set<std::string> ownFaces = facesOf(command);
        // Two crew members with two pictures each make four only if no picture is shared. An
        // ASSERT in a lambda leaves just the lambda, which is enough here because nothing follows
        // the apply call.
        ASSERT_EQ(ownFaces.size(), 4u) << "the fencer and the gunner of the story";
        const std::vector<Role*> captains = command.realm().seededRoles();
        // With no captains the loop would check nothing and the test would pass for no reason.
        ASSERT_FALSE(captains.empty());
        for (Role* captain : captains) {
            Command theirs = command.as(*captain);
            for (const std::string& face : facesOf(theirs))
                EXPECT_FALSE(ownFaces.contains(face)) << captain->name() << " " << face;
            for (const Ship& ship : Fleet(theirs).all())
                EXPECT_FALSE(playersLooks.contains(pictureOf(ship.look.get())))
                    << captain->name() << " " << ship.look.get();
        }
    });
}

TEST_F(SessionTest, SuppliesComeBackWithTimeUpToTheirMaximum) {
    playBeginner();
    apply([](Command& command) {
        Wallet wallet(command);
        // Power and food start below their maximum and endurance above it, so one test covers both
        // recovery and the surplus that must be left alone.
        wallet.set(Currency::Power, 10);
        wallet.set(Currency::Food, 0);
        wallet.set(Currency::Endurance, kMaxShipSupply + 30);
    });
    // The seconds until the next point of power. Stopping one second short of it and then waiting
    // that second pins down the exact moment, and shows that a poll does not restart the
    // countdown.
    const int countdown = send("synchData")["recoverTime"].asInt();
    wait(countdown - 1);
    EXPECT_EQ(send("synchData")["powerA"], 10);
    wait(1);
    EXPECT_EQ(send("synchData")["powerA"], 11) << "asking in between loses no time";

    // The waits so far add up to the countdown, so this one completes 600 seconds whatever the
    // countdown was. Food has then risen from 0 to 5.
    wait(600 - countdown);
    EXPECT_EQ(send("synchData")["food"], 5);

    // Long enough for everything to fill up, so the checks below see the cap and not a value still
    // rising.
    wait(1000 * kHour);
    const Json::Value reply = send("synchData");
    EXPECT_EQ(reply["powerA"], kMaxPower);
    EXPECT_EQ(reply["food"], kMaxShipSupply);
    EXPECT_EQ(reply["endu"], kMaxShipSupply + 30) << "a surplus stays";
}

TEST_F(SessionTest, MidnightResetsTheDailyCountersAndTheClientIsToldOnce) {
    playBeginner();
    const Json::Value morning = login();
    apply([](Command& command) {
        // Uses up one rob attempt and counts one purchase of power, so that the evening differs
        // from the morning in both: one attempt fewer and a higher price for power.
        Ledger today = Ledger::today(command);
        today.spend("robTimes");
        today.number("powerSupTimes") += 1;
    });
    // One second short of the change of day. The single second waited further down crosses it.
    wait(12 * kHour - 1);
    const Json::Value evening = send("synchData");
    EXPECT_EQ(evening["VipRefesh"], false);
    EXPECT_EQ(evening["robTimes"], morning["robTimes"].asInt() - 1);
    EXPECT_GT(evening["supCostP"].asInt(), morning["supCostP"].asInt());

    wait(1);
    // This request is the first to reach the server on the new day. It must not use up the notice,
    // which is still due in the next synchData.
    send("clientSet", {{"key", "another"}, {"value", "command comes first"}});
    const Json::Value midnight = send("synchData");
    EXPECT_EQ(midnight["VipRefesh"], true);
    EXPECT_EQ(midnight["jyReDoneMission"], false);
    EXPECT_EQ(midnight["robTimes"], morning["robTimes"]);
    EXPECT_EQ(midnight["supCostP"], morning["supCostP"]);
    EXPECT_EQ(send("synchData")["VipRefesh"], false);
}

TEST_F(SessionTest, ADayStoredAheadOfTheClockIsWaitedForOnlyWhenItIsTheNext) {
    playReadyRole();
    // Each day that a record keeps, with what it keeps for that day and how a login shows it.
    const struct Day {
        const char* what;
        std::function<void(Command&, int day)> store;
        std::function<Json::Value()> shown;
        Json::Value kept;
        Json::Value afresh;
    } days[] = {
        {"the day of the daily counters",
         [](Command& command, int day) {
             // robTimes shows the attempts left: one spent of ten gives 9, and a new day gives 10
             // again.
             Ledger::today(command).spend("robTimes");
             command.state()["day"] = day;
         },
         [&] { return login()["robTimes"]; }, 9, 10},
        {"the day of the cards",
         [](Command& command, int day) {
             Ledger lasting = Ledger::lasting(command);
             // If the stored day is respected, the login leaves the 5 alone. Otherwise the count
             // starts over at 1; it does not go on to 6.
             lasting.number("loginDCount") = 5;
             lasting["dailyDay"] = day;
         },
         [&] { return login()["loginDCount"]; }, 5, 1},
        {"the day of the client's counters",
         [](Command& command, int day) { command.state()["clientDay"] = day; },
         [&] { return send("synchData")["VipRefesh"]; }, false, true},
        {"the day of the arena's reward",
         [](Command& command, int day) {
             // 0 stands for a reward already taken that day, and a new day makes it 1 again.
             Ledger::lasting(command).number("arenaReward") = 0;
             command.state()["arenaRewardDay"] = day;
         },
         [&] { return login()["arenaReward"]; }, 0, 1},
    };
    // The next day is a clock moved back a little, or a move across time zones; one further is no clock's.
    for (const Day& day : days) {
        // Pairs each distance with the member of Day that holds the expected value, which
        // day.*shows then reads. One day ahead must give kept and two days ahead afresh, so the
        // four rows make eight checks.
        for (const auto& [ahead, shows] : {std::pair{1, &Day::kept}, std::pair{2, &Day::afresh}}) {
            apply([&](Command& command) { day.store(command, dayNumber(command) + ahead); });
            EXPECT_EQ(day.shown(), day.*shows) << day.what << ", " << ahead << " ahead";
        }
    }
}

TEST_F(SessionTest, TrainingCountsDownAndFreesItsPlace) {
    playBeginner();
    std::string id;
    apply([&](Command& command) {
        Teammate teammate = Crew(command).all().front();
        // The end is stored as an absolute time, and assigning it on this local Teammate changes
        // the stored role, as the requests below show. After 40 of the 100 seconds 60 are left; at
        // exactly 100 the place is free, with no command needed to end the training.
        teammate.trainingEnds = command.nowSeconds() + 100;
        id = teammate.id();
    });
    wait(40);
    EXPECT_EQ(send("synchData")["tList"][id], 60);
    wait(60);
    EXPECT_EQ(send("synchData")["tUseCount"], 0);
}

TEST_F(SessionTest, SettingsComeBackAtLoginUnlessTheyAreOversized) {
    playBeginner();
    EXPECT_EQ(send("clientSet", {{"key", "level_15"}, {"value", "2"}})["ackMsgFlag"], protocol::ACK_OK);
    // Uses the same key as the accepted value, so the login below also proves that a refused value
    // leaves the earlier one in place.
    EXPECT_NE(send("clientSet", {{"key", "level_15"}, {"value", std::string(1000, 'x')}})["ackMsgFlag"],
              protocol::ACK_OK);
    EXPECT_EQ(login()["clientSet"]["level_15"], "2");
}

}  // namespace
}  // namespace server
