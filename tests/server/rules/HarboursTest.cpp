/*
 * Checks what a visitor may do in another captain's harbour before and after the two are friends,
 * how often a favour counts, and which picture the host shows. Barnaby is the host throughout. A
 * test becomes his friend in two steps, beInvited and then ask("friendsReq"), and has to keep that
 * order, as the second accepts what the first has sent.
 */
#include "server/model/Friends.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class HarboursTest : public RulesTest {
protected:
    void SetUp() override {
        playBeginner();
        apply([this](Command& command) { m_otherId = command.realm().findRoleByName("Barnaby")->id; });
    }

    // Type 1 goes with each command; for friendsReq it means accepting.
    Json::Value ask(const std::string& command) {
        return send(command, {{"friendRid", m_otherId}, {"type", "1"}});
    }

    // Invites from Barnaby's side, as his low level would refuse a request from the player.
    void beInvited() {
        apply([this](Command& command) {
            Command theirs = command.as(command.realm().role(m_otherId));
            Friends(theirs).invite(command.role());
        });
    }

    std::string m_otherId;
};

TEST_F(HarboursTest, AStrangersHarbourIsClosedUntilAnInvitationIsAccepted) {
    EXPECT_EQ(ask("visitFriend")["findFail"], 9);
    for (const char* command : {"prayer", "visitBox", "expelKeltra"}) {
        EXPECT_EQ(ask(command)["ackMsgFlag"], protocol::ACK_NOT_ALLOWED) << command;
    }

    beInvited();
    EXPECT_EQ(login()["recReqFBeanList"].size(), 1u);
    const Json::Value lists = ask("friendsReq");
    EXPECT_EQ(lists["fBeanList"][0]["rid"], m_otherId);
    EXPECT_EQ(lists["recReqFBeanList"].size(), 0u);
    EXPECT_EQ(ask("visitFriend")["rid"], m_otherId);
}

TEST_F(HarboursTest, EachFavourCountsOnceADay) {
    beInvited();
    ask("friendsReq");
    // The second round shows that a new day lets each favour count again.
    for (int day = 0; day < 2; ++day) {
        EXPECT_GT(ask("visitFriend")["addIntimacy"].asInt(), 0);
        // A second visit is still answered but adds nothing, while a second favour fails.
        EXPECT_EQ(ask("visitFriend")["addIntimacy"], 0);
        for (const char* favour : {"prayer", "visitBox"}) {
            EXPECT_FALSE(ask(favour).isMember("fail")) << favour;
            EXPECT_EQ(ask(favour)["fail"], 1) << favour;
        }
        wait(24 * kHour);
    }
}

// A visit shows the host as its card does: a seeded captain never in the visitor's own picture. The host's
// own picture also comes with the view, so that the card has to be the last word on it.
TEST_F(HarboursTest, AVisitedSeededCaptainWearsAPictureOtherThanTheVisitors) {
    beInvited();
    ask("friendsReq");
    Json::Value theirs;
    apply([&](Command& command) {
        const Role& host = command.realm().role(m_otherId);
        ASSERT_TRUE(host.isSeeded());
        theirs = host.state["imgID"];
        // Forces the clash: the visitor now wears the host's own picture.
        command.state()["imgID"] = theirs;
    });
    for (const Json::Value& view : {ask("visitFriend"), send("getFriendInfo", {{"friendID", m_otherId}})}) {
        // A missing picture would also differ from theirs, so its presence is checked first.
        EXPECT_TRUE(view["imgID"].isInt());
        EXPECT_NE(view["imgID"], theirs);
    }
}

}  // namespace
}  // namespace server
