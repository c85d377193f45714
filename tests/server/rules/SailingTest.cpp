/*
 * Sails voyages step by step and checks what each step costs, what it meets and when the voyage
 * ends. Starting a voyage charts the ocean with rolled events, so most tests start first and then
 * overwrite the stored voyage: they clear its events, put one at a chosen point, move the ship or
 * fill the hold. The next navigation request then has a known outcome, which is compared with the
 * reply, the balances and the voyage kept in the role's state. The lessons at the end run the same
 * way, but check the events that a tutorial task charts for itself.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "protocol/SailCodes.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "server/model/Voyage.h"
#include "tests/server/Caller.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using protocol::ACK_CANNOT_AFFORD;
using protocol::ACK_NOT_ALLOWED;
using protocol::ACK_OK;

// Open to a beginner from the first day. Its start is point 401, with 402 beside it, and many
// tests count on that pair.
constexpr char kFirstOcean[] = "haiyu01";
/// Plenty, and below the maximum.
constexpr int kStock = 100;

// Builds the list in the form of beenPoint, where the order of the points counts.
Json::Value points(std::initializer_list<std::string> ids) {
    Json::Value list(Json::arrayValue);
    for (const std::string& id : ids) list.append(id);
    return list;
}

class SailingTest : public RulesTest {
protected:
    static int ack(const Json::Value& reply) { return reply["ackMsgFlag"].asInt(); }

    const Json::Value& ocean(const std::string& id = kFirstOcean) const {
        return tables().record("ocean_picture", id);
    }

    // Starts a voyage, or goes on with the one under way in this ocean. A compass of 1 asks to use
    // up a compass from the bag.
    Json::Value setSail(const std::string& oceanId = kFirstOcean, int compass = 0) {
        return send("startNavigation", {{"oceanID", oceanId}, {"compass", std::to_string(compass)}});
    }

    /// From the start of the first ocean, on a chart without events and with plenty on board.
    void setSailOnEmptySea() {
        // The start has to come first, as it writes the chart that the next line clears. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(ack(setSail()), ACK_OK);
        editVoyage([](Json::Value& voyage) { voyage["events"] = Json::objectValue; });
        stock(kStock, kStock);
    }

    // The ocean must be the one the ship is in, or the step is refused.
    Json::Value sailTo(const std::string& point, const std::string& oceanId = kFirstOcean) {
        return send("navigation", {{"oceanID", oceanId}, {"point", point}});
    }

    // Changes the stored voyage directly, past the rules of the requests. It expects a voyage to
    // be under way, since it edits whatever the state holds under that key.
    void editVoyage(const std::function<void(Json::Value&)>& edit) {
        apply([&](Command& command) { edit(command.state()["voyage"]); });
    }

    // Call it after setSailOnEmptySea, which would wipe the event again.
    void chart(const std::string& point, int event) {
        editVoyage([&](Json::Value& voyage) { voyage["events"][point] = event; });
    }

    // Both are set together because a step may draw its price from either.
    void stock(int food, int endurance) {
        apply([&](Command& command) {
            Wallet(command).set(Currency::Food, food);
            Wallet(command).set(Currency::Endurance, endurance);
        });
    }

    int balance(Currency currency) {
        int amount = 0;
        apply([&](Command& command) { amount = Wallet(command).balance(currency); });
        return amount;
    }

    int countInBag(const std::string& resId) {
        int count = 0;
        apply([&](Command& command) { count = Bag::holding(command, resId).count(resId); });
        return count;
    }

    // A copy, so a test can keep it and compare it with the voyage after later requests.
    Json::Value voyage() { return m_server.roleState(m_roleId)["voyage"]; }
};

TEST_F(SailingTest, OnlyAReachedOceanOpensAndItsChartComesWithTheStart) {
    playBeginner();
    // An ocean that is not reached yet and one with an unknown name get the same refusal.
    EXPECT_EQ(ack(setSail("haiyu02")), ACK_NOT_ALLOWED);
    EXPECT_EQ(ack(setSail("atlantis")), ACK_NOT_ALLOWED);
    EXPECT_EQ(login()["lastOcean"], "");

    const Json::Value& chart = ocean();
    const Json::Value reply = setSail();
    const Json::Value& area = reply["areaRec"];
    EXPECT_EQ(area["nowPoint"], chart["start"]);
    EXPECT_EQ(area["endPoint"], chart["end"]);
    // The start counts as visited before the first step.
    EXPECT_EQ(area["beenPoint"], points({chart["start"].asString()}));
    for (const Json::Value& island : chart["islands"]) {
        EXPECT_EQ(area["showEvent"][island.asString()], std::to_string(SAIL_EVENT_ISLAND));
    }
    // The reply must not mark these three points on the chart.
    for (const char* key : {"start", "end", "lair"})
        EXPECT_FALSE(area["showEvent"].isMember(chart[key].asString()));
    std::set<std::string> shown;
    for (const Json::Value& event : area["showEvent"]) shown.insert(event.asString());
    EXPECT_THAT(shown, testing::Not(testing::Contains(std::to_string(SAIL_EVENT_TREASURE))))
        << "the treasure stays hidden without a compass";
    EXPECT_THAT(shown, testing::Not(testing::Contains(std::to_string(SAIL_EVENT_TELEPORT))))
        << "the whirlpool leads to an ocean that is not reached yet";
    EXPECT_EQ(login()["lastOcean"], kFirstOcean);

    // Back from town, the voyage goes on where it was.
    editVoyage([](Json::Value& voyage) { voyage["events"] = Json::objectValue; });
    stock(kStock, kStock);
    ASSERT_EQ(ack(sailTo("402")), ACK_OK);
    // Starting again in the same ocean keeps the ship's place and its track instead of charting
    // anew.
    const Json::Value resumed = setSail()["areaRec"];
    EXPECT_EQ(resumed["nowPoint"], "402");
    EXPECT_EQ(resumed["beenPoint"], points({"401", "402"}));
}

TEST_F(SailingTest, ACompassRevealsTheTreasureOnceAndIsUsedUp) {
    playBeginner();
    // Two compasses, so that a second one used by mistake would show in the count.
    apply([](Command& command) { Bag(command).add("LP", 2); });
    const Json::Value reply = setSail(kFirstOcean, 1);
    ASSERT_EQ(reply["useList"].size(), 1u);
    EXPECT_EQ(reply["useList"][0]["itemID"], "LP");
    EXPECT_EQ(countInBag("LP"), 1);
    const std::string treasure = reply["hiddenEvent"]["key"].asString();
    EXPECT_EQ(reply["hiddenEvent"]["value"], std::to_string(SAIL_EVENT_TREASURE));
    // The start that uses the compass tells the treasure's point apart from the chart. From the
    // next start on, the point is among the shown events.
    EXPECT_FALSE(reply["areaRec"]["showEvent"].isMember(treasure));

    // Asks for a compass again, but the treasure is revealed already: none is taken and nothing
    // new is told.
    const Json::Value again = setSail(kFirstOcean, 1);
    EXPECT_FALSE(again.isMember("useList"));
    EXPECT_FALSE(again.isMember("hiddenEvent"));
    EXPECT_EQ(again["areaRec"]["showEvent"][treasure], std::to_string(SAIL_EVENT_TREASURE));
    EXPECT_EQ(countInBag("LP"), 1);
}

TEST_F(SailingTest, AStepGoesToANeighbourThatIsNoIsland) {
    playBeginner();
    setSailOnEmptySea();
    const Json::Value& chart = ocean();
    // The hexagons that touch a point, as the screen draws them.
    const std::pair<const char*, const char*> cases[] = {
        {"105", "005 104 106 204 205 206"},  // a raised column
        {"108", "007 008 009 107 109 208"},
        {"010", "009 110"},
        {"202", "101 103 201 203 302"},  // without the island "102"
    };
    // Tries every point of the chart from each place and collects those the server accepts. Rows
    // and columns run upwards, so the result has the order of the expected text.
    for (const auto& [from, near] : cases) {
        std::string reached;
        for (int row = 0; row < chart["yNum"].asInt(); ++row) {
            for (int column = 1; column <= chart["xNum"].asInt(); ++column) {
                // A point is its row followed by the column in two digits, with rows counted from
                // 0 and columns from 1: row 0, column 5 is "005" and row 1, column 10 is "110".
                const std::string point =
                    std::to_string(row) + (column < 10 ? "0" : "") + std::to_string(column);
                // An accepted step moves the ship and costs supplies, so both are put back before
                // the next try.
                editVoyage([&](Json::Value& voyage) { voyage["nowPoint"] = from; });
                stock(kStock, kStock);
                if (ack(sailTo(point)) == ACK_OK) reached += (reached.empty() ? "" : " ") + point;
            }
        }
        EXPECT_EQ(reached, near) << from;
    }

    editVoyage([](Json::Value& voyage) { voyage["nowPoint"] = "401"; });
    const Json::Value before = voyage();
    // An empty name, one digit too many and a name without numbers are refused like a point out of
    // reach.
    for (const char* point : {"", "4002", "x"}) EXPECT_EQ(ack(sailTo(point)), ACK_NOT_ALLOWED) << point;
    EXPECT_EQ(ack(sailTo("402", "haiyu02")), ACK_NOT_ALLOWED);
    EXPECT_EQ(voyage(), before);
    // The loop's last try aimed at the far corner of the chart and was refused, so the full stock
    // set for it is still there.
    EXPECT_EQ(balance(Currency::Food), kStock);

    const Json::Value reply = sailTo("402");
    EXPECT_EQ(reply["evtID"], Voyage::kNoEvent);
    EXPECT_EQ(reply["back"], false);
    EXPECT_EQ(voyage()["nowPoint"], "402");
}

TEST_F(SailingTest, EachStepChargesWhatItsReplySaysAsLongAsTheSuppliesLast) {
    playBeginner();
    // A step costs 10, taken from food and endurance together, so the steps are the sum divided by
    // 10 and rounded down. 20 and 7 make 27 and last for two steps; 7 and 3 pay for one although
    // neither would do alone; 4 and 4 pay for none.
    const struct {
        int food;
        int endurance;
        int steps;
    } cases[] = {{20, 7, 2}, {12, 30, 4}, {23, 12, 3}, {0, 25, 2},
                 {25, 0, 2}, {7, 3, 1},   {9, 9, 1},   {4, 4, 0}};
    for (const auto [food, endurance, steps] : cases) {
        setSailOnEmptySea();
        stock(food, endurance);
        int foodLeft = food;
        int enduranceLeft = endurance;
        for (int step = 0; step < steps; ++step) {
            // Sails to and fro between two neighbours, so any number of steps stays on known
            // points.
            const Json::Value reply = sailTo(step % 2 == 0 ? "402" : "401");
            ASSERT_EQ(ack(reply), ACK_OK) << food << ", " << endurance << ": step " << step + 1;
            EXPECT_EQ(reply["spendFood"].asInt() + reply["spendEndu"].asInt(), 10);
            foodLeft -= reply["spendFood"].asInt();
            enduranceLeft -= reply["spendEndu"].asInt();
            // A balance that has not changed is not told again.
            EXPECT_EQ(reply.get("food", foodLeft + reply["spendFood"].asInt()), foodLeft);
            // The default is the balance before the step. A missing field therefore passes only
            // when nothing was taken from that balance.
            EXPECT_EQ(reply.get("endu", enduranceLeft + reply["spendEndu"].asInt()), enduranceLeft);
        }
        const std::string stuck = voyage()["nowPoint"].asString();
        // Aims at the neighbour where the ship is not, so the refusal comes from the empty hold
        // and not from a wrong point.
        EXPECT_EQ(ack(sailTo(stuck == "401" ? "402" : "401")), ACK_CANNOT_AFFORD)
            << food << ", " << endurance;
        EXPECT_EQ(voyage()["nowPoint"], stuck);
        EXPECT_EQ(balance(Currency::Food) + balance(Currency::Endurance), foodLeft + enduranceLeft);
        // Closes the voyage, so the next case starts from 401 again instead of resuming here.
        send("navigationBack");
    }
}

TEST_F(SailingTest, ARepeatedStepIsAnsweredFromTheRecordAndSailedOnce) {
    // Goes through the login and real requests instead of send, because the test needs to repeat
    // one request exactly.
    m_server.listen();
    Caller caller(m_server.loginUrl());
    caller.enter("sailor", 0, "Sailor");
    // Points the fixture at the caller's role, so that editVoyage, stock and balance work on it.
    m_roleId = caller.roleId;
    ASSERT_EQ(ack(caller.askGame({{"id", "startNavigation"}, {"oceanID", kFirstOcean}, {"compass", "0"}})),
              ACK_OK);
    editVoyage([](Json::Value& voyage) { voyage["events"] = Json::objectValue; });
    stock(kStock, kStock);

    // Builds the request without sending it. Getting the same text twice is what a client does
    // when it has lost the first answer.
    const std::string step =
        caller.gameRequest({{"id", "navigation"}, {"oceanID", kFirstOcean}, {"point", "402"}});
    const Json::Value reply = Caller::get(step);
    ASSERT_EQ(ack(reply), ACK_OK);
    EXPECT_EQ(Caller::get(step), reply);
    EXPECT_EQ(voyage()["beenPoint"], points({"401", "402"}));
    // The two balances started with 200 between them, and 190 means that one step was paid and not
    // two.
    EXPECT_EQ(balance(Currency::Food) + balance(Currency::Endurance), 2 * kStock - 10);
    // A new request for the next point is sailed as usual after the repeated one.
    EXPECT_EQ(ack(caller.askGame({{"id", "navigation"}, {"oceanID", kFirstOcean}, {"point", "403"}})),
              ACK_OK);
}

TEST_F(SailingTest, EveryKindOfSeaEventCanBeMet) {
    playReadyRole();
    const Json::Value& events = tables().table("sail_event");
    // Goes by the table, so an event added there is tested without a change here.
    for (const std::string& key : events.getMemberNames()) {
        const int event = std::stoi(key);
        if (event == SAIL_EVENT_ISLAND) continue;  // never sailed onto
        SCOPED_TRACE("event " + key);
        // An event must have a way into the game: a place on the charts, or a weight with which a
        // question mark can turn into it.
        EXPECT_TRUE(events[key]["charted"].asInt() > 0 || events[key]["weight"].asInt() > 0)
            << "no chart holds it and no question mark turns into it";

        // The event before may have left the ship in another ocean or at another point, so its
        // voyage is closed first. Without a voyage the request does no harm, which the first round
        // needs.
        send("navigationBack");
        setSailOnEmptySea();
        chart("402", event);
        const int silver = balance(Currency::Silver);
        const Json::Value reply = sailTo("402");
        ASSERT_EQ(ack(reply), ACK_OK);
        // What the step itself left of the stock. The event's own gain or loss is measured from
        // here: if 10 food went on the step and rats eat 5, the balance is 85.
        const int food = kStock - reply["spendFood"].asInt();
        const int endurance = kStock - reply["spendEndu"].asInt();
        const int value = reply["value"].asInt();
        // The piece must belong to the treasure of the ocean that is sailed.
        const auto expectTreasurePiece = [&] {
            EXPECT_EQ(reply["tsBean"]["resID"], ocean()["treasure"]);
            EXPECT_TRUE(tables().record("treasure", ocean()["treasure"].asString())["extra"].isMember(
                reply["trID"].asString()));
        };

        const int type = events[key]["type"].asInt();
        // A storm is reported as no event and a question mark as the event it turned into, so
        // neither gives back its own number.
        if (type != SAIL_EVENT_STORM && event != Voyage::kMystery) EXPECT_EQ(reply["evtID"], event);
        // Chosen by type, since several events of the table may share one effect.
        switch (type) {
            case SAIL_EVENT_RATS:
                EXPECT_GT(value, 0);
                EXPECT_EQ(balance(Currency::Food), food - value);
                break;
            case SAIL_EVENT_ROCK:
                EXPECT_GT(value, 0);
                EXPECT_EQ(balance(Currency::Endurance), endurance - value);
                break;
            case SAIL_EVENT_MERMAID:
            case SAIL_EVENT_MEETING:
                EXPECT_GT(value, 0);
                EXPECT_EQ(balance(Currency::Food), food + value);
                break;
            case SAIL_EVENT_REINFORCE_VALUE:
            case SAIL_EVENT_MEETING_REPAIR:
                EXPECT_GT(value, 0);
                EXPECT_EQ(balance(Currency::Endurance), endurance + value);
                break;
            case SAIL_EVENT_SILVER:
                EXPECT_GT(value, 0);
                EXPECT_EQ(balance(Currency::Silver), silver + value);
                break;
            case SAIL_EVENT_CURRENT:
                EXPECT_EQ(reply["buffLst"][0]["type"], SAIL_BUFF_ATTACK) << reply["buffLst"];
                break;
            case SAIL_EVENT_REINFORCE:
            case SAIL_EVENT_MIST:
                EXPECT_EQ(reply["buffLst"][0]["type"], SAIL_BUFF_DEFENCE) << reply["buffLst"];
                break;
            case SAIL_EVENT_STORM:
                EXPECT_EQ(reply["cyclone"], true);
                EXPECT_EQ(reply["evtID"], Voyage::kNoEvent);
                // The storm carries the ship off the point it sailed to, and the stored place must
                // agree with the one in the reply.
                EXPECT_NE(reply["point"], "402");
                EXPECT_EQ(voyage()["nowPoint"], reply["point"]);
                break;
            case SAIL_EVENT_TREASURE: expectTreasurePiece(); break;
            case SAIL_EVENT_BOX:
                EXPECT_EQ(reply["abandon"], false);
                EXPECT_TRUE(contains(ocean()["goods"], reply["reward"]["resID"])) << reply["reward"];
                // Compares the whole count in the bag with the find, so the role must have none of
                // that thing beforehand.
                EXPECT_EQ(countInBag(reply["reward"]["resID"].asString()),
                          reply["reward"]["reward"][0]["count"].asInt());
                break;
            case SAIL_EVENT_TELEPORT:
                EXPECT_EQ(reply["gateOcean"], ocean()["next"]);
                EXPECT_EQ(reply["gatePoint"], ocean(reply["gateOcean"].asString())["start"]);
                EXPECT_EQ(reply["areaRec"]["nowPoint"], reply["gatePoint"]);
                EXPECT_EQ(login()["lastOcean"], reply["gateOcean"]);
                // The voyage goes on in the new ocean at once, without another start.
                EXPECT_EQ(ack(sailTo("402", reply["gateOcean"].asString())), ACK_OK);
                break;
            case SAIL_EVENT_BOSS:
            case SAIL_EVENT_MONSTER:
            case SAIL_EVENT_KELTRA:
            case SAIL_EVENT_TREASURE_FIGHT:
                // 1 is a victory and 2 a defeat. Either will do here, as the dice are not fixed;
                // the lessons below pin down the outcome of their fights.
                EXPECT_THAT(reply["win"].asInt(), testing::AnyOf(1, 2));
                EXPECT_TRUE(reply.isMember("fightCoin"));
                if (event == SAIL_EVENT_TREASURE_FIGHT && reply["win"] == 1) expectTreasurePiece();
                break;
            case Voyage::kMystery:
                // Only events with a weight can come out of a question mark.
                EXPECT_GT(events[reply["evtID"].asString()]["weight"].asInt(), 0) << reply["evtID"];
                break;
            default: break;
        }
    }
}

TEST_F(SailingTest, TheEndPointEndsTheVoyage) {
    playBeginner();
    setSailOnEmptySea();
    // Puts the ship two steps from the end: the step to 110 must leave the voyage open, and the
    // next one closes it.
    editVoyage([](Json::Value& voyage) { voyage["nowPoint"] = "009"; });
    EXPECT_EQ(sailTo("110")["back"], false);
    const Json::Value reply = sailTo(ocean()["end"].asString());
    EXPECT_EQ(reply["back"], true);
    EXPECT_EQ(login()["lastOcean"], "");
    EXPECT_EQ(ack(sailTo("009")), ACK_NOT_ALLOWED);
    // With the old voyage over, the same request begins again at the start of the ocean.
    EXPECT_EQ(setSail()["areaRec"]["nowPoint"], ocean()["start"]);
}

TEST_F(SailingTest, SailingBackKeepsTheLootAndClosesTheVoyageOnce) {
    playBeginner();
    setSailOnEmptySea();
    chart("402", SAIL_EVENT_BOX);
    const Json::Value reward = sailTo("402")["reward"];
    const std::string found = reward["resID"].asString();
    // The size of the find, which must be in the bag right after the step and still the same after
    // the way back.
    const int stack = reward["reward"][0]["count"].asInt();
    ASSERT_EQ(countInBag(found), stack);

    const Json::Value reply = send("navigationBack");
    EXPECT_EQ(ack(reply), ACK_OK);
    EXPECT_EQ(reply["rewardLst"], Json::Value(Json::arrayValue)) << "what was found is in the bag already";
    EXPECT_EQ(countInBag(found), stack);
    EXPECT_EQ(login()["lastOcean"], "");
    EXPECT_EQ(ack(sailTo("403")), ACK_NOT_ALLOWED);

    // The whole role is compared: a second way back is accepted but changes nothing, so the loot
    // cannot be given twice.
    const Json::Value before = m_server.roleState(m_roleId);
    EXPECT_EQ(ack(send("navigationBack")), ACK_OK);
    EXPECT_EQ(m_server.roleState(m_roleId), before);
}

TEST_F(SailingTest, SuppliesAtSeaCostWhatWasShownAndAreCountedForTheDay) {
    playBeginner();
    setSailOnEmptySea();
    // 7 is less than the 10 of a step, so the ship is stuck until supplies are bought.
    stock(0, 7);
    const Json::Value shown = login();
    const int price = shown["supCostE"].asInt();
    // One gold short of the shown price.
    apply([&](Command& command) { Wallet(command).set(Currency::Gold, price - 1); });
    EXPECT_EQ(ack(send("energySupply", {{"type", "0"}})), ACK_CANNOT_AFFORD);
    EXPECT_EQ(balance(Currency::Food), 0);

    apply([&](Command& command) { Wallet(command).set(Currency::Gold, 1000); });
    const Json::Value reply = send("energySupply", {{"type", "0"}});
    EXPECT_EQ(reply["money"], 1000 - price);
    EXPECT_EQ(reply["food"], reply["foodMax"]);
    EXPECT_EQ(reply["endu"], reply["enduMax"]);
    EXPECT_EQ(reply["foodSupTimes"], shown["foodSupTimes"].asInt() + 1);
    EXPECT_EQ(ack(sailTo("402")), ACK_OK) << "the voyage goes on";

    // The number of purchases a day depends on the captain's VIP level. One is made already, so
    // the loop counts from 1 and uses up the rest.
    int allowance = 0;
    apply([&](Command& command) { allowance = Captain(command).vipPower("food"); });
    int money = reply["money"].asInt();
    int nextPrice = reply["supCostE"].asInt();
    for (int bought = 1; bought < allowance; ++bought) {
        stock(0, 0);
        const Json::Value next = send("energySupply", {{"type", "0"}});
        // Each purchase must cost what the reply before it announced, so the price is carried from
        // reply to reply.
        EXPECT_EQ(next["money"], money - nextPrice);
        money = next["money"].asInt();
        nextPrice = next["supCostE"].asInt();
    }
    stock(0, 0);
    // One purchase beyond the allowance fails, and neither gold nor food moves.
    EXPECT_EQ(send("energySupply", {{"type", "0"}})["fail"], 1);
    EXPECT_EQ(balance(Currency::Gold), money);
    EXPECT_EQ(balance(Currency::Food), 0);
    EXPECT_EQ(login()["foodSupTimes"], allowance);
}

/// A tutorial's voyage, and how its last fight ends.
struct Lesson {
    const char* task;
    // Sets the client's guidTask12 mark, which makes two different lessons of the same task.
    bool armed;
    const char* ocean;
    // The events expected on the chart by their point, islands left out.
    std::map<std::string, int> events;
    // Must lie beside 204, from where the test sails to it.
    const char* lastFight;
    // The reply's win value: 1 for a victory, 2 for a planned defeat.
    int won;
    // Whether this fight also ends the voyage.
    bool isOver;
    /// The level that the last foe shows: a foe grown for a planned defeat is the same ship as in the
    /// rematch.
    int foeLevel;
};

// Gives each test its name, so the text must be unique and hold only letters, digits and
// underscores. "_armed" keeps the two quest_yd_11 lessons apart.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.task << (lesson.armed ? "_armed" : "");
}

class SailingLessonTest : public SailingTest, public testing::WithParamInterface<Lesson> {};

// Makes the lesson's task current, checks the chart that setting sail then lays out, and sails the
// last fight from the point before it.
TEST_P(SailingLessonTest, ALessonSailsItsOwnChartAndFightsAsItTells) {
    const Lesson& lesson = GetParam();
    playBeginner();
    ASSERT_EQ(ack(setSail(kFirstOcean)), ACK_OK) << "a voyage left in the ocean is charted anew";
    apply([&](Command& command) {
        command.state()["tasks"][lesson.task] = 0;
        // As for a role that plays the tutorial, the tasks that a lost fight brings are still to come.
        for (const char* brought : {"quest_yd_05", "quest_yd_12"})
            command.state()["finishedTasks"].removeMember(brought);
        Json::Value& lasting = Ledger::lasting(command)["bestOcean"];
        // An ocean opens only when it has been reached, and a beginner has not been to the second
        // one.
        if (!contains(lasting, lesson.ocean)) lasting.append(lesson.ocean);
        Ledger::lasting(command)["clientSet"]["guidTask12"] = lesson.armed ? "1" : "0";
    });

    ASSERT_EQ(ack(setSail(lesson.ocean)), ACK_OK);
    std::map<std::string, int> events;
    const Json::Value chart = voyage()["events"];
    for (const std::string& point : chart.getMemberNames()) {
        // Islands belong to every chart of the ocean, so only the other events are compared.
        if (chart[point] != SAIL_EVENT_ISLAND) events[point] = chart[point].asInt();
    }
    EXPECT_EQ(events, lesson.events);

    // The last fight, from the point before it.
    stock(kStock, kStock);
    editVoyage([](Json::Value& voyage) { voyage["nowPoint"] = "204"; });
    const Json::Value reply = sailTo(lesson.lastFight, lesson.ocean);
    EXPECT_EQ(reply["win"], lesson.won);
    EXPECT_EQ(reply["back"], lesson.isOver);
    EXPECT_EQ(reply["oLevel"], lesson.foeLevel);
    EXPECT_EQ(login()["lastOcean"], lesson.isOver ? "" : lesson.ocean);
}

// The second and third rows are one task before and after arming: first the foe of level 9 wins
// and the voyage is over, then the same foe is beaten and the voyage goes on.
const Lesson kLessons[] = {
    {"quest_yd_01", false, "haiyu01", {{"203", 8}, {"105", 8}}, "105", 1, true, 1},
    {"quest_yd_11", false, "haiyu01", {{"303", 8}, {"105", 8}}, "105", 2, true, 9},
    {"quest_yd_11", true, "haiyu01", {{"105", 8}}, "105", 1, false, 9},
    {"quest_lv_01", false, "haiyu02", {{"203", 20}}, "203", 1, true, 9},
};

INSTANTIATE_TEST_SUITE_P(, SailingLessonTest, testing::ValuesIn(kLessons), testing::PrintToStringParamName());

// The lesson after the second sea's wreck robs another captain of the set's last piece, "the piece that you
// lack": the wreck never gives that one, whatever the dice. Any other voyage's wreck gives any piece.
TEST_F(SailingTest, TheLessonsWreckGivesAPieceOtherThanTheOneThatTheRobLessonTakes) {
    playBeginner();
    // Sails one voyage to the wreck and returns the piece it gave. Both halves of the test use it,
    // so the task is the only thing that differs between them.
    const auto sailToTheWreck = [&](bool inLesson) {
        apply([&](Command& command) {
            if (inLesson) command.state()["tasks"]["quest_lv_01"] = 0;
            // Takes the task away again, because the earlier lesson voyages left it in the role.
            if (!inLesson) command.state()["tasks"].removeMember("quest_lv_01");
            Json::Value& reached = Ledger::lasting(command)["bestOcean"];
            if (!contains(reached, "haiyu02")) reached.append("haiyu02");
        });
        // Closes the voyage of the call before, which would otherwise be resumed. The first call
        // has none to close and is answered the same way.
        EXPECT_EQ(ack(send("navigationBack")), ACK_OK);
        EXPECT_EQ(ack(setSail("haiyu02")), ACK_OK);
        chart("203", SAIL_EVENT_TREASURE_FIGHT);
        stock(kStock, kStock);
        // The lesson's guard, which the beginner beats, on any voyage.
        editVoyage([](Json::Value& voyage) {
            // 204 touches 203, so the wreck is a single step away.
            voyage["nowPoint"] = "204";
            voyage["foes"]["203"] = "sea_raider2_guide";
        });
        const Json::Value reply = sailTo("203", "haiyu02");
        // The piece comes with a victory, so a lost fight would leave nothing to compare.
        EXPECT_EQ(reply["win"], 1);
        return reply["trID"].asString();
    };
    std::set<std::string> inLesson;
    std::set<std::string> afterIt;
    // The set keeps different pieces only, so eight lesson voyages that agree leave one entry.
    for (int voyage = 0; voyage < 8; ++voyage) inLesson.insert(sailToTheWreck(true));
    EXPECT_EQ(inLesson, std::set<std::string>{"bw_2_1"});
    for (int voyage = 0; voyage < 8; ++voyage) afterIt.insert(sailToTheWreck(false));
    // Two different pieces in eight voyages are enough to show that the choice is free again.
    EXPECT_GT(afterIt.size(), 1u);
}

}  // namespace
}  // namespace server
