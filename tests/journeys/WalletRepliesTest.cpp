// A reply whose wallet, level or counters the game cannot take as they are is refused whole: the box for an
// unreadable reply, and the wallet as it was.
#include "Classes/Keltra.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/entity/Player.h"
#include "Classes/login/LogoMgr.h"
#include "tests/journeys/Journey.h"

namespace {

constexpr char kUnreadable[] = "Server returns error datas!";

/// Values that no count can have. Null stands for a member that is missing.
const Json::Value kBadCounts[] = {"lots", Json::Int64{1'000'000'000'000}, 1e30, -1, 2.5, true};

/// What any reply may carry of the wallet.
constexpr const char* kLaterMembers[] = {"coin", "money",   "prestige", "powerA",    "powerB",      "food",
                                         "endu", "foodMax", "enduMax",  "powerMaxA", "keltraLCount"};

/// What a login reply must hold, each a count.
constexpr const char* kLoginMembers[] = {
    "coin",       "money",      "prestige",   "powerA",      "food",        "endu",           "powerMaxA",
    "foodMax",    "enduMax",    "level",      "exp",         "maxExp",      "tUseCount",      "tMaxCount",
    "tNextMoney", "stUseCount", "stMaxCount", "stNextMoney", "friendCount", "friendMaxCount", "recoverTime"};

class WalletJourney : public Journey {
protected:
    /// The wallet and the captain as the player's screens show them.
    static std::string wallet() {
        const Player& player = thePlayer();
        std::string text;
        for (const char* key : {"coin", "money", "prestige", "powerA", "level", "exp", "maxExp"})
            text += std::string(key) + "=" + std::to_string(player.queryInt(key)) + " ";
        const Dock& dock = player.currentDock();
        for (const char* key : {"food", "endu"}) text += std::string(key) + "=" + dock.queryStr(key) + " ";
        return text;
    }

    /// Sends a request whose reply arrives with `member` set to `value`.
    void answerWith(const std::string& member, const Json::Value& value) {
        tamper({.command = "clientSet", .edit = [=](Json::Value& reply) { reply[member] = value; }});
        thePlayer().sendClientSet("walletTest", "1");
        settle();
    }
};

TEST_F(WalletJourney, ALaterReplyWithAWalletMemberThatIsNoCountIsRefusedAndTakesNothing) {
    login(As::Veteran);
    const std::string before = wallet();
    const int robTimes = thePlayer().queryInt("robTimes");
    for (const char* member : kLaterMembers) {
        for (const Json::Value& value : kBadCounts) {
            answerWith(member, value);
            expectMessageText(kUnreadable);
            EXPECT_EQ(wallet(), before) << member << " " << value.toStyledString();
        }
    }
    // A synchronisation brings its counters, or changes nothing.
    for (const char* member : {"recoverTime", "restArTimes", "robTimes", "prayer"}) {
        for (const Json::Value& value : kBadCounts) {
            tamper({.command = "synchData", .edit = [=](Json::Value& reply) { reply[member] = value; }});
            thePlayer().synchData();
            settle();
            expectMessageText(kUnreadable);
            EXPECT_EQ(thePlayer().queryInt("robTimes"), robTimes) << member;
        }
        tamper({.command = "synchData", .edit = [=](Json::Value& reply) { reply.removeMember(member); }});
        thePlayer().synchData();
        settle();
        expectMessageText(kUnreadable);
    }
    EXPECT_EQ(wallet(), before);

    // The largest count is taken.
    answerWith("coin", 2'147'483'647);
    EXPECT_EQ(thePlayer().queryInt("coin"), 2'147'483'647);
}

TEST_F(WalletJourney, ALoginReplyWithoutItsWalletOrWithOneThatIsNoCountLetsNobodyIn) {
    std::vector<std::pair<std::string, Json::Value>> cases;
    for (const char* member : kLoginMembers) cases.emplace_back(member, Json::Value());
    for (const char* member : {"coin", "money", "prestige", "powerA", "food", "endu", "level", "tMaxCount"}) {
        for (const Json::Value& value : kBadCounts) cases.emplace_back(member, value);
    }
    login(As::Veteran);
    LogoMgr& account = *LogoMgr::instance();
    for (const auto& [member, value] : cases) {
        tamper({.command = "login", .edit = [member, value](Json::Value& reply) {
                    if (value.isNull()) {
                        reply.removeMember(member);
                    } else {
                        reply[member] = value;
                    }
                }});
        account.serverLogin();
        settle();
        const gui::GBEventMessageBoxArg box = expectMessageText(kUnreadable);
        // In the game the box leads back to the start screen, from where the next login goes.
        if (box.handler) box.handler(MBCLICK_YES);
        settle();
        EXPECT_EQ(currentPlayer(), nullptr) << member << " " << value.toStyledString();
        EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_LOGO) << member;
    }
    account.serverLogin();
    settle();
    ASSERT_NE(currentPlayer(), nullptr);
    EXPECT_GT(thePlayer().queryInt("coin"), 0);
}

}  // namespace
