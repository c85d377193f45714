/*
 * Checks requests between friends, searches, private and world talk, gifts and fight reports, from
 * the side of one player whose replies are read. Seeded captains play the other side: a test finds
 * them by name, sends them commands, or acts for them in the realm through apply. Part of what a
 * command does lands in the other captain's record, such as the private lines kept there under the
 * sender's id, so some checks look there and not at the reply. A refused friend request comes as
 * findFail on an accepted command, while a refused line of talk comes as ACK_NOT_ALLOWED.
 */
#include <set>
#include <string>

#include "server/Names.h"
#include "server/Records.h"
#include "server/model/Document.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class FriendsTest : public RulesTest {
protected:
    // Looks the id up in the realm by name. The result is used without a check, so the name has to
    // be that of an existing role.
    std::string idOf(const std::string& name) {
        std::string id;
        apply([&](Command& command) { id = command.realm().findRoleByName(name)->id; });
        return id;
    }

    // The type chooses the step: 0 asks, 1 accepts, 2 refuses, 3 withdraws and 4 ends a
    // friendship. It travels as text, like the other parameters.
    Json::Value ask(const std::string& rid, int type) {
        return send("friendsReq", {{"friendRid", rid}, {"type", std::to_string(type)}});
    }

    // Makes the friendship in the model directly, without a friendsReq command and its refusals.
    void befriend(const std::string& name) {
        const std::string rid = idOf(name);
        apply([&](Command& command) { Friends(command).befriend(command.realm().role(rid)); });
    }

    // Keeps the order of the list, so that a test can also tell who comes first.
    static std::vector<std::string> names(const Json::Value& list) {
        std::vector<std::string> found;
        for (const Json::Value& card : list) found.push_back(card["name"].asString());
        return found;
    }
};

TEST_F(FriendsTest, EveryRefusalOfARequestIsAnAnswerThatTheScreenExplains) {
    playBeginner();
    befriend("Corwin");
    const std::string anouk = idOf("Anouk");
    // Leaves an invitation to Anouk waiting, which the "asked already" row needs.
    apply([&](Command& command) { Friends(command).invite(command.realm().role(anouk)); });
    const std::string self = m_roleId;

    // The rows run one after another on the same state. Corwin is a friend, Anouk is invited, and
    // Saltbeard has to stay without any tie, since four rows count on that.
    const struct {
        const char* what;
        std::string rid;
        int type;
        int findFail;
    } cases[] = {
        {"nobody", "999999", 0, 1},
        {"a friend", idOf("Corwin"), 0, 2},
        {"asked already", idOf("Anouk"), 0, 5},
        {"no request to accept", idOf("Saltbeard"), 1, 6},
        {"no request to refuse", idOf("Saltbeard"), 2, 6},
        {"nothing to withdraw", idOf("Saltbeard"), 3, 6},
        {"oneself", self, 0, 7},
        {"below the friends' level", idOf("Barnaby"), 0, 8},
        {"not a friend", idOf("Saltbeard"), 4, 9},
    };
    for (const auto& each : cases) {
        const Json::Value reply = ask(each.rid, each.type);
        EXPECT_EQ(reply["ackMsgFlag"].asInt(), 0) << each.what;
        EXPECT_EQ(reply["findFail"], each.findFail) << each.what;
        // A refusal brings no friend list, so the screen has nothing to replace its own with.
        EXPECT_FALSE(reply.isMember("fBeanList")) << each.what;
    }
}

TEST_F(FriendsTest, ACaptainAcceptsAtOnceAndRequestsCanBeAnsweredOrWithdrawn) {
    playBeginner();
    const std::string corwin = idOf("Corwin");
    // A seeded captain accepts within the same command, so the reply already lists the new friend.
    const Json::Value added = ask(corwin, 0);
    EXPECT_EQ(names(added["fBeanList"]), std::vector<std::string>{"Corwin"});
    EXPECT_GT(added["fBeanList"][0]["rank"].asInt(), 0);  // in the arena

    const std::string anouk = idOf("Anouk");
    apply([&](Command& command) {
        // as gives a Command that acts for Anouk, so the invitation runs from her to the player
        // and lands among the requests received.
        Command theirs = command.as(command.realm().role(anouk));
        Friends(theirs).invite(command.role());
    });
    EXPECT_EQ(names(send("getRequestList")["recReqFBeanList"]), std::vector<std::string>{"Anouk"});
    EXPECT_EQ(ask(anouk, 2)["recReqFBeanList"].size(), 0u);
    // The refusal just before removed the request, so there is nothing left to accept.
    EXPECT_EQ(ask(anouk, 1)["findFail"], 6);

    // The invitation is made in the model because a friendsReq could be accepted at once, as
    // Corwin did, and would leave nothing to withdraw.
    apply([&](Command& command) { Friends(command).invite(command.realm().role(anouk)); });
    EXPECT_EQ(names(send("getInviteList")["inviFBeanList"]), std::vector<std::string>{"Anouk"});
    EXPECT_EQ(ask(anouk, 3)["inviFBeanList"].size(), 0u);
    EXPECT_EQ(ask(corwin, 4)["fBeanList"].size(), 0u);
}

TEST_F(FriendsTest, SearchesTakeTheNameAsItStands) {
    playBeginner();
    // Part of a name is enough, and case does not matter.
    EXPECT_EQ(names(send("findFriends", {{"findName", "bar"}})["ffBeanList"]),
              std::vector<std::string>{"Barnaby"});
    // The characters &, = and # separate the parts of a web address, so a name that holds them has
    // to arrive as one value. A blank or empty name finds nobody, instead of everybody.
    for (const char* name : {"a&id=x", "#", " ", ""}) {
        const Json::Value reply = send("findFriends", {{"findName", name}});
        EXPECT_EQ(reply["ackMsgFlag"].asInt(), 0) << name;
        EXPECT_EQ(reply["findFail"], 1) << name;
    }

    // Corwin becomes a friend first, so that his absence from the ten offers shows that friends
    // are left out.
    befriend("Corwin");
    const std::vector<std::string> offered = names(send("openAddFriendUI")["ffBeanList"]);
    EXPECT_EQ(offered.size(), 10u);
    EXPECT_EQ(std::ranges::count(offered, "Corwin"), 0);
    EXPECT_EQ(offered.front(), "Barnaby");  // the nearest in level to a beginner
}

TEST_F(FriendsTest, ACaptainAnswersInPrivateAndTheOwnLineNeverComesBack) {
    playBeginner();
    befriend("Corwin");
    const std::string corwin = idOf("Corwin");
    const Json::Value reply = send("chat", {{"friendRid", corwin}, {"sentence", "Ahoy_there"}});
    // The map is keyed by the friend's id and holds one line, the captain's answer. The sender's
    // own line is not sent back.
    ASSERT_EQ(reply["chatMap"].getMemberNames(), std::vector<std::string>{corwin});
    EXPECT_EQ(reply["chatMap"][corwin].size(), 1u);
    EXPECT_EQ(reply["chatMap"][corwin][0]["name"], "Corwin");
    EXPECT_EQ(reply["fID"], corwin);
    EXPECT_EQ(reply["onLine"], 1);
    // The answer was delivered with the chat reply and does not come a second time.
    EXPECT_FALSE(send("communicate").isMember("chatMap"));

    // A space, an exclamation mark and an empty line are each refused, while the underscore above
    // passed.
    for (const char* line : {"two words", "Ahoy!", ""}) {
        EXPECT_EQ(send("chat", {{"friendRid", corwin}, {"sentence", line}})["ackMsgFlag"],
                  protocol::ACK_NOT_ALLOWED)
            << line;
    }
    // Anouk is no friend here, so even a well-formed line to her is refused.
    EXPECT_EQ(send("chat", {{"friendRid", idOf("Anouk")}, {"sentence", "Hi"}})["ackMsgFlag"],
              protocol::ACK_NOT_ALLOWED);
}

TEST_F(FriendsTest, ACaptainWhoNeverReadsKeepsOnlyTheLastLinesOfEachSender) {
    // Lines left for a seeded captain wait for good: more of them than a record can carry would have made
    // the captain's record damage, and the captain one who has gone.
    playBeginner();
    befriend("Corwin");
    const std::string corwin = idOf("Corwin");
    const std::string longest(server::names::kLongestLine, 'a');
    // As many lines as a record can just carry, left by earlier talk.
    apply([&](Command& command) {
        // Lines wait in the record of the one who should read them, under the sender's id. Writing
        // them here directly goes past the trimming that a chat command brings.
        Json::Value& waiting = command.realm().role(corwin).state["privateLines"][command.role().id];
        waiting = Json::arrayValue;
        for (int line = 0; line < 1750; ++line)
            waiting.append(object(
                {{"name", command.role().name()}, {"sentence", longest}, {"data", command.nowSeconds()}}));
    });
    for (int sent = 0; sent < 20; ++sent) {
        // An answer in chatMap shows that the captain is still there to talk after each further
        // line.
        ASSERT_TRUE(send("chat", {{"friendRid", corwin}, {"sentence", longest}}).isMember("chatMap")) << sent;
    }
    apply([&](Command& command) {
        const Json::Value& record = command.realm().role(corwin).state;
        const Json::Value& waiting = record["privateLines"][command.role().id];
        // Twenty lines came on top of the 1750 and yet fewer remain, so sending drops old ones.
        EXPECT_LT(waiting.size(), 1750u);
        EXPECT_EQ(waiting[waiting.size() - 1]["sentence"], longest);
        // The default writer indents its text, which makes it longer than compact JSON and this
        // check the stricter.
        EXPECT_LT(Json::writeString(Json::StreamWriterBuilder(), record).size(), kMostRoleBytes / 2);
    });
    const Json::Value friends = login()["fBeanList"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["rid"], corwin);
}

TEST_F(FriendsTest, TheWorldHearsACaptainOnceAMinuteAndOnlyNewLinesAreSent) {
    playBeginner();
    // Reads what the channel already holds, so that the next reply has two new lines: the player's
    // own and a captain's answer.
    login();
    const Json::Value first = send("world", {{"sentence", "Hello"}});
    ASSERT_EQ(first["worldLst"].size(), 2u);
    EXPECT_EQ(first["worldLst"][0]["sentence"], "Hello");
    std::string name;
    apply([&](Command& command) { name = command.role().name(); });
    EXPECT_EQ(first["worldLst"][0]["name"], name);

    wait(59);
    // 59 of the 60 seconds have passed, so one is left. The line is not spoken, which is why
    // communicate finds nothing new.
    EXPECT_EQ(send("world", {{"sentence", "Again"}})["restSec"], 1);
    EXPECT_FALSE(send("communicate").isMember("worldLst"));
    // The sixtieth second is enough: the wait ends at a full minute and not after it.
    wait(1);
    EXPECT_EQ(send("world", {{"sentence", "Again"}})["worldLst"][0]["sentence"], "Again");

    // A last line dated years ahead, as one written before the clock was set back, holds back none.
    apply(
        [](Command& command) { command.state()["lastWorldLine"] = command.nowSeconds() + 365 * 24 * 3600; });
    // Taken at its word, the date a year ahead would leave 31,536,060 seconds to wait. A line
    // dated in the future must not count as a recent one.
    EXPECT_EQ(send("world", {{"sentence", "Back"}})["worldLst"][0]["sentence"], "Back");
}

// Repeats whole strings, which a character of several bytes needs; the std::string constructor
// repeats a single char.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int k = 0; k < times; ++k) all += text;
    return all;
}

TEST_F(FriendsTest, ALineIsShownWithoutWhatWouldHideReverseOrPileUpOverOthers) {
    playBeginner();
    login();
    befriend("Corwin");
    const std::string corwin = idOf("Corwin");
    // Fifty accents set on the same letter, of which three are to remain.
    const std::string piled = "Ho" + [] {
        std::string marks;
        for (int k = 0; k < 50; ++k) marks += "\u0301";
        return marks;
    }();
    struct Case {
        std::string sent;
        std::string shown;  ///< empty for a line that is refused
    };
    // Characters that cannot be seen are taken out first, and a line with nothing left is refused.
    // Width decides next: 60 letters fill the row and 61 are refused; 30 wide characters also take
    // 60 columns, so one more letter makes 61.
    const Case cases[] = {
        {"\u202EyohA", "yohA"},  // right-to-left override
        {"Ah\u200Boy", "Ahoy"},
        {piled, "Ho\u0301\u0301\u0301"},
        {"\u0301Ahoy", "Ahoy"},  // a mark on nothing
        {"\u200B", ""},
        {"\u2800\uFEFF", ""},
        // A line takes one row of the world's panel at most, a character outside ASCII two columns.
        {std::string(60, 'a'), std::string(60, 'a')},
        {std::string(61, 'a'), ""},
        {repeated("\u6D77", 30), repeated("\u6D77", 30)},
        {repeated("\u6D77", 30) + "a", ""},
        {std::string(1024, 'a'), ""},
    };
    for (const Case& each : cases) {
        const Json::Value privately = send("chat", {{"friendRid", corwin}, {"sentence", each.sent}});
        // Gets past the world's limit of one line a minute, so that the outcome depends on the
        // sentence alone.
        wait(60);
        const Json::Value inWorld = send("world", {{"sentence", each.sent}});
        if (each.shown.empty()) {
            EXPECT_EQ(privately["ackMsgFlag"], protocol::ACK_NOT_ALLOWED) << each.sent;
            EXPECT_EQ(inWorld["ackMsgFlag"], protocol::ACK_NOT_ALLOWED) << each.sent;
            continue;
        }
        EXPECT_EQ(inWorld["worldLst"][0]["sentence"], each.shown) << each.sent;
        Json::Value line;
        // The chat reply leaves out the sender's own line, so its shown form is read from Corwin's
        // record, as the last line waiting from this role.
        apply([&](Command& command) {
            const Json::Value& lines = command.realm().role(corwin).state["privateLines"];
            line = lines[command.role().id][lines[command.role().id].size() - 1];
        });
        EXPECT_EQ(line["sentence"], each.shown) << each.sent;
    }
}

TEST_F(FriendsTest, AGiftGoesOnceADayAndOpensIntoTheBagUntilItExpires) {
    playReadyRole();
    const Json::Value atLogin = login();
    const std::string friendId = atLogin["fBeanList"][0]["rid"].asString();
    const int intimacy = atLogin["fBeanList"][0]["intimacy"].asInt();
    const Json::Value sent = send("sendFriendGift", {{"friendRid", friendId}});
    // A gift brings the two friends 2 points closer.
    EXPECT_EQ(sent["intimacy"], intimacy + 2);
    EXPECT_EQ(send("sendFriendGift", {{"friendRid", friendId}})["sendFail"], 1);
    wait(24 * kHour);
    EXPECT_FALSE(send("sendFriendGift", {{"friendRid", friendId}}).isMember("sendFail"));

    const Json::Value gifts = login()["giftList"];
    ASSERT_EQ(gifts.size(), 4u);
    // receiveTime is an age in seconds and not a date: the gift was 30 seconds old at the start,
    // and a day has been waited since.
    EXPECT_EQ(gifts[0]["receiveTime"].asInt(), 30 + 24 * kHour);
    // overTime is 0 for a gift that can be opened, 1 for one that has expired and 2 for one
    // already opened.
    EXPECT_EQ(gifts[1]["overTime"], 0);
    EXPECT_EQ(gifts[2]["overTime"], 2);
    EXPECT_EQ(gifts[3]["overTime"], 1);
    const auto open = [&](int i) {
        return send("openFriendGift", {{"giftID", gifts[i]["giftID"].asString()}});
    };
    // An expired gift gets a normal answer that says so, while one opened before is refused
    // outright.
    EXPECT_EQ(open(3)["overTime"], 1);
    EXPECT_EQ(open(2)["ackMsgFlag"], protocol::ACK_NOT_ALLOWED);
    // Takes away all room: the bag is emptied and its limit set to 0, so the limit alone makes it
    // full.
    apply([](Command& command) {
        command.state()["itemBag"] = Json::objectValue;
        Ledger::lasting(command)["wareMaxCount"] = 0;
    });
    EXPECT_EQ(open(1)["kitbagFull"], 1);
    // The failed opening did not use up the gift, which opens below once there is room for ten.
    EXPECT_EQ(login()["giftList"][1]["overTime"], 0);

    apply([](Command& command) { Ledger::lasting(command)["wareMaxCount"] = 10; });
    const Json::Value opened = open(1);
    EXPECT_EQ(opened["reward"]["resID"], "BJ_power");
    EXPECT_EQ(opened["reward"]["reward"].size(), 1u);
    EXPECT_EQ(login()["giftList"][1]["overTime"], 2);
}

TEST_F(FriendsTest, TheReadyRoleHasBeenAskedGivenAndRobbed) {
    playReadyRole();
    const Json::Value atLogin = login();
    EXPECT_EQ(atLogin["recReqFBeanList"].size(), 2u);
    EXPECT_EQ(atLogin["inviFBeanList"].size(), 1u);

    std::set<std::string> friends;
    for (const Json::Value& mate : atLogin["fBeanList"]) friends.insert(mate["rid"].asString());
    // With no friends the check on each report below would pass without testing anything.
    ASSERT_FALSE(friends.empty());

    const Json::Value reports = send("getFightReport")["repList"];
    std::vector<int> kinds;
    for (const Json::Value& report : reports) {
        kinds.push_back(report["fpType"].asInt());
        EXPECT_FALSE(report["fName"].asString().empty());
        EXPECT_FALSE(friends.contains(report["fRID"].asString())) << report["fName"] << " is a friend";
    }
    // There is one report of each kind, in this order, so the indexes below pick out kinds 6 and
    // 4.
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(reports[5]["timeDis"].asInt(), 20);
    EXPECT_EQ(reports[3]["param1"], "3");

    const Json::Value talk = send("communicate");
    // The map has an entry for each friend who wrote, here a single one.
    EXPECT_EQ(talk["chatMap"].size(), 1u);
}

}  // namespace
}  // namespace server
