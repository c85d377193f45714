// What the server checks before any rule runs, and what it guarantees around one.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "server/LocalServer.h"
#include "server/Rules.h"
#include "tests/server/Caller.h"

namespace server {
namespace {

using namespace protocol;

/// Changes two roles and a shared document, and only then ends as the request asks.
void testTally(Command& command) {
    const auto raise = [](Json::Value& number) { number = number.asInt() + 1; };
    raise(command.state()["tally"]);
    command.reply()["tally"] = command.state()["tally"];
    raise(command.realm().shared("tally"));
    if (command.params().has("other")) {
        Role& other = command.realm().role(command.params().text("other"));
        raise(other.state["tally"]);
        Command::pushTo(other, SVREVT_REPORT);
    }
    command.reply()["echo"] = command.params().textOr("echo", "");

    switch (command.params().integerOr("ending", 0)) {
        case 1: refuse(ACK_CANNOT_AFFORD, "asked to");
        case 2: decline("fail", 1);
        case 3: command.state()["name"].asInt(); break;
        case 4: command.reply()["ballast"] = std::string(200'000, 'x'); break;
        default: break;
    }
}

const Commands kCommands{{"testTally", testTally}};

class FrontDoorTest : public testing::Test {
protected:
    FrontDoorTest()
        : m_server({.dataFolder = engine::files::fullPath("datas"),
                    .clock = [this] { return m_nowMs.load(); },
                    .seed = 1,
                    .onFault = [this](const std::string&) { ++m_faults; }}) {
        m_server.listen();
    }

    Caller player(const std::string& name) {
        Caller caller(m_server.loginUrl());
        EXPECT_EQ(caller.enter(name, 0, name)["roleState"], ROLE_LOGGED_IN);
        return caller;
    }

    std::atomic<std::int64_t> m_nowMs = 1'780'000'000'000;
    std::atomic<int> m_faults = 0;
    LocalServer m_server;
};

TEST_F(FrontDoorTest, ABadRequestGetsItsCodeAndChangesNothing) {
    Caller anne = player("Anne");
    const Caller jack = player("Jack");
    const Json::Value before = m_server.roleState(anne.roleId);
    const Json::Value otherBefore = m_server.roleState(jack.roleId);

    const std::pair<ParamMap, AckCode> cases[] = {
        {{{"token", "-1"}}, ACK_BAD_TOKEN},
        {{{"sessionID", "0"}}, ACK_BAD_SESSION},
        {{{"sessionID", jack.session}}, ACK_WRONG_ROLE},
        {{{"rid", jack.roleId}}, ACK_WRONG_ROLE},
        {{{"id", "login"}, {"type", "0"}, {"uid", jack.uid}}, ACK_BAD_SESSION},
        {{{"id", "login"}, {"type", "1"}, {"uid", anne.uid}, {"rName", "X"}, {"imgID", "5"}},
         ACK_BAD_PARAMETER},
        {{{"id", "scuttle"}}, ACK_UNKNOWN_COMMAND},
        {{{"ending", "1e3"}}, ACK_BAD_PARAMETER},
        {{{"ending", "99999999999"}}, ACK_BAD_PARAMETER},
        {{{"echo", "\xFF"}}, ACK_BAD_PARAMETER},
        {{{"other", "1 OR 1=1"}}, ACK_BAD_PARAMETER},
        {{{"other", jack.roleId}, {"ending", "1"}}, ACK_CANNOT_AFFORD},
        {{{"other", jack.roleId}, {"ending", "2"}}, ACK_OK},
        {{{"other", jack.roleId}, {"ending", "3"}}, ACK_SERVER_FAULT},
        {{{"other", jack.roleId}, {"ending", "4"}}, ACK_SERVER_FAULT},
    };
    for (auto [params, code] : cases) {
        params.emplace("id", "testTally");
        EXPECT_EQ(anne.askGame(params)["ackMsgFlag"], code) << buildQuery(params);
    }
    EXPECT_EQ(Caller::get(anne.gameRequest({{"id", "testTally"}}) + "&rid=7")["ackMsgFlag"],
              ACK_BAD_PARAMETER);
    EXPECT_EQ(Caller::get(anne.loginRequest({{"id", "getCode"}}) + "1")["ackMsgFlag"], ACK_BAD_PARAMETER);

    EXPECT_EQ(m_faults, 2);
    EXPECT_EQ(m_server.roleState(anne.roleId), before);
    EXPECT_EQ(m_server.roleState(jack.roleId), otherBefore);
    m_server.editRole(anne.roleId,
                      [](Command& command) { EXPECT_TRUE(command.realm().shared("tally").isNull()); });
}

TEST_F(FrontDoorTest, TheLoginServerChecksTokenCredentialsAndSession) {
    Caller anne = player("Anne");
    const Caller jack = player("Jack");
    std::string forged = anne.loginRequest({{"id", "getCode"}, {"uName", "anne@sea.org"}});
    forged.replace(forged.find("anne"), 4, "jack");
    EXPECT_EQ(Caller::get(forged)["ackMsgFlag"], ACK_BAD_TOKEN);
    EXPECT_EQ(anne.askLogin({{"id", "scuttle"}})["ackMsgFlag"], ACK_UNKNOWN_COMMAND);
    EXPECT_EQ(anne.askLogin({{"id", "login"}, {"account", "Jack"}, {"pfToken", "x"}})["accState"], 1);

    ParamMap bind{{"id", "regist"},        {"type", "1"},      {"uName", "anne@sea.org"},
                  {"passWord", "secret1"}, {"toID", jack.uid}, {"sessionID", anne.session}};
    EXPECT_EQ(anne.askLogin(bind)["ackMsgFlag"], ACK_BAD_SESSION);
    bind["toID"] = anne.uid;
    const std::string binding = anne.loginRequest(bind);
    EXPECT_EQ(Caller::get(binding)["accState"], ACCOUNT_OK);
    anne.askGame({{"id", "synchData"}});
    EXPECT_EQ(Caller::get(binding)["accState"], ACCOUNT_OK) << "a retry, after the game has gone on";
    EXPECT_EQ(anne.askLogin(bind)["accState"], ACCOUNT_NAME_TAKEN);
    EXPECT_EQ(anne.askLogin({{"id", "login"}, {"type", "1"}, {"uName", anne.uid}})["accState"], 1);

    const std::string newGuest = anne.loginRequest({{"id", "login"}, {"type", "1"}, {"uName", ""}});
    EXPECT_NE(Caller::get(newGuest)["uid"], Caller::get(newGuest)["uid"]);
}

TEST_F(FrontDoorTest, ARepeatedRequestIsAnsweredButNotAppliedAgain) {
    Caller anne = player("Anne");
    const int counterAtLogin = anne.counter;
    const std::string first = anne.gameRequest({{"id", "testTally"}, {"echo", "who? me?"}});
    const Json::Value reply = Caller::get(first);
    EXPECT_EQ(reply["echo"], "who? me?");
    EXPECT_EQ(anne.askGame({{"id", "testTally"}})["tally"], 2);
    EXPECT_EQ(Caller::get(first), reply);
    EXPECT_EQ(m_server.roleState(anne.roleId)["tally"], 2);

    // After a declined retry the client counts from the start, so its first URL is a new request.
    anne.counter = counterAtLogin - 1;
    anne.askGame({{"id", "login"}, {"type", "0"}, {"uid", anne.uid}});
    EXPECT_EQ(Caller::get(first)["tally"], 3);
}

TEST_F(FrontDoorTest, AnEventForAnotherRoleComesOnceWithItsNextReply) {
    Caller anne = player("Anne");
    Caller jack = player("Jack");
    const auto reports = [](const Json::Value& reply) {
        const Json::Value& events = reply["svrEvtLst"];
        return std::count_if(events.begin(), events.end(),
                             [](auto& event) { return event["eType"] == SVREVT_REPORT; });
    };
    EXPECT_EQ(reports(anne.askGame({{"id", "testTally"}, {"other", jack.roleId}})), 0);
    EXPECT_EQ(reports(jack.askGame({{"id", "testTally"}})), 1);
    EXPECT_EQ(reports(jack.askGame({{"id", "testTally"}})), 0);
}

TEST_F(FrontDoorTest, RolesAreCreatedOnceAndDeletedAtMostEveryTenDays) {
    player("Jack");
    Caller anne(m_server.loginUrl());
    EXPECT_EQ(anne.enter("Anne", 0)["roleState"], ROLE_MISSING);
    for (const char* name : {"jack", "Anne Bonny", "SixteenBytesLong"}) {
        EXPECT_EQ(anne.enter("Anne", 0, name)["roleState"], ROLE_REFUSED) << name;
    }
    const Json::Value id = anne.enter("Anne", 0, "Anne")["rid"];
    EXPECT_EQ(anne.enter("Anne", 0, "Anne")["rid"], id) << "a retry";

    const std::string deletion = anne.gameRequest({{"id", "deleteRole"}});
    EXPECT_EQ(Caller::get(deletion)["delSucc"], 1);
    EXPECT_EQ(Caller::get(deletion)["delSucc"], 1) << "a retry";
    EXPECT_EQ(anne.askGame({{"id", "checkBind"}})["ackMsgFlag"], ACK_WRONG_ROLE);

    constexpr int kDay = 24 * 60 * 60;
    EXPECT_EQ(anne.enter("Anne", 1)["level"], kReadyRoleLevel);
    m_nowMs += 9 * kDay * std::int64_t{1000};
    EXPECT_EQ(anne.askGame({{"id", "deleteRole"}})["lastSec"], kDay - 1);
    m_nowMs += kDay * std::int64_t{1000};
    EXPECT_EQ(anne.askGame({{"id", "deleteRole"}})["delSucc"], 1);
}

TEST_F(FrontDoorTest, APortInUseIsReported) {
    const std::string url = m_server.loginUrl();
    LocalServer second({.dataFolder = engine::files::fullPath("datas")});
    EXPECT_THROW(second.listen(std::stoi(url.substr(url.rfind(':') + 1))), std::runtime_error);
}

}  // namespace
}  // namespace server
