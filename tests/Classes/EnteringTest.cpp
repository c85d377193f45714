/*
 * Checks what a successful login does to the game state, the shop price, the notices shown and the
 * requests sent on return from the background. SetUp prepares a login reply but leaves no player
 * behind, and each test hands that reply to Keltra, either directly or after switching to the
 * story state. Message boxes are caught on the event bus and their texts collected in m_notices.
 */
#include "Classes/AppDelegate.h"
#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/Keltra.h"
#include "tests/Classes/entity/EntityTest.h"

using namespace testing;

namespace {

class Entering : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        setTable("ship_avatar", "{'a': {'name': 'Pearl'}, 'b': {'name': 'Kraken'}}");
        m_reply = login().m_json;
        m_reply["shopRefreshMoney"] = 35;
        // Only entries with eType 6 give a notice, in list order: 'b' then 'a' becomes Kraken,
        // Pearl, and the eType 1 entry adds nothing.
        m_reply["svrEvtLst"] =
            parsed("[{'eType': 6, 'resID': 'b'}, {'eType': 1}, {'eType': 6, 'resID': 'a'}]");
        // Making the reply also created a player. If it stayed, the check for a non-null player
        // after onLoginSuccess would prove nothing.
        EntityMgr::instance()->clearPlayer();

        // A fresh bus, so that no screen is built for the states that the game goes through.
        Keltra::instance();
        GBEvent::destroyInstance();
        listen(GBE_SHOW_MESSAGE_BOX, [this](const GBEventArg& arg) {
            m_notices.push_back(arg.as<gui::GBEventMessageBoxArg>().styles.at("*tag1*").text);
        });
    }

    static bool asksForNewCountersOnReturn() {
        AppDelegate application;
        application.onEnterBackground();
        application.onEnterForeground();
        return Value(pendingRequests(), Contains("synchData"));
    }

    Json::Value m_reply;
    std::vector<std::string> m_notices;
};

TEST_F(Entering, ALoginEntersTheGameAndShowsItsNotices) {
    Keltra::instance()->onLoginSuccess(m_reply);
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_IN_GAME);
    EXPECT_EQ(GlobalData::instance()->shopRefreshPrice, 35);
    EXPECT_THAT(m_notices, ElementsAre("Kraken", "Pearl"));
    EXPECT_TRUE(asksForNewCountersOnReturn());
}

TEST_F(Entering, ALoginDuringTheStoryOnlyBuildsThePlayer) {
    Keltra::instance()->changeStatus(GBS_STORY);
    Keltra::instance()->onLoginSuccess(m_reply);
    EXPECT_NE(currentPlayer(), nullptr);
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_STORY);
    EXPECT_THAT(m_notices, IsEmpty());
    EXPECT_FALSE(asksForNewCountersOnReturn());
}

}  // namespace
