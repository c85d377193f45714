// A fixture for the entity model: a logged-in player, a server that answers what the test says, and a record
// of what the screens would have heard.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/GBEventArg.h"
#include "Classes/GBEventID.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Player.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/BaseObject.h"
#include "tests/support/ServicesTest.h"

/// Parses JSON in which single quotes stand for double ones.
Json::Value parsed(std::string text);
/// The reply to "synchData": these members, and the counters that every one carries beside them.
std::string synchReply(const std::string& members);

/// A bus event. That of a tip or a box comes with its message id and the values of its tags.
struct Heard {
    Heard(GBEVENT_ID eventID, std::string what = {}) : id(eventID), message(std::move(what)) {}
    bool operator==(const Heard&) const = default;

    GBEVENT_ID id;
    std::string message;
};
using HeardList = std::vector<Heard>;

std::ostream& operator<<(std::ostream& out, const Heard& heard);

/// A tag's value is followed by "@" and its font unless that is "green_1": `tip("friend12", {"2@white_1"})`.
Heard tip(const std::string& messageID, const std::vector<std::string>& tags = {});
/// A tip of news that the player did not ask for, as a ship's new level.
Heard news(const std::string& messageID, const std::vector<std::string>& tags = {});
Heard messageBox(const std::string& messageID, const std::vector<std::string>& tags = {});
Heard chargeBox(const std::string& messageID);

/// One request and its reply.
struct Exchange {
    /// Prepares the model and sends the request.
    std::function<void()> send;
    /// The command and its own parameters in key order: "sell pos=3 type=0".
    std::string request;
    std::string reply;
    /// Everything that the reply causes, in order.
    HeardList heard;
    /// Checks the state afterwards.
    std::function<void()> check = {};
    /// What is heard instead when the request fails.
    HeardList heardOnFailure = {};
};

/// The data tables are the game's own unless a test replaces them, but the text of the key "item89" reads
/// "<item89>".
class EntityTest : public ServicesTest, public BaseObject {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Replaces a data table. Do it before `login`: items point into the tables.
    static void setTable(const std::string& name, const std::string& contents);

    /// Logs a new player in, from a small reply whose members `overrides` adds to or replaces.
    Player& login(const std::string& overrides = "{}");
    /// The same from exactly this reply.
    Player& loginWith(const Json::Value& reply);

    /// The requests that wait for a reply, oldest first, written like `Exchange::request`.
    static std::vector<std::string> pendingRequests();
    /// Answers the oldest request.
    void answer(const std::string& reply);
    void answerWith(const Json::Value& reply);
    /// Lets the oldest request fail on its way, and the player give it up. The network layer's own box is not
    /// recorded.
    void failRequest();
    /// Delivers one element of "svrEvtLst" with the reply to a request that has no effect of its own.
    void push(const std::string& event);

    /// Plays each exchange on a player freshly made by `login(overrides)`: as it stands, as a failed
    /// request, and with each member of the reply missing or of a wrong type, which must not crash.
    void play(const std::string& overrides, const std::vector<Exchange>& exchanges);

    /// The events since the last call or login, without those of the network layer.
    HeardList takeHeard();
    /// The argument with which the event was last fired.
    const GBEventArg& lastArg(GBEVENT_ID id) { return m_lastArgs[id]; }
    /// Presses a button of the last message box or recharge box.
    void click(MBCLICK_TYPE button) { m_boxHandler(button); }

    /// The warnings logged since the last call.
    std::vector<std::string> takeWarnings();

private:
    void record(GBEVENT_ID id, const GBEventArg& arg);
    void deliver(std::optional<std::string> body);
    void start(const std::string& overrides, const Exchange& exchange);
    void playDamaged(const std::string& overrides, const Exchange& exchange);

    /// What the server sends next; nothing for a broken connection.
    std::optional<std::string> m_nextBody;
    HeardList m_heard;
    std::map<GBEVENT_ID, GBEventArg> m_lastArgs;
    AlertHandler m_boxHandler;
    Log::Observer m_reportObserver;
    std::vector<std::string> m_warnings;
};
