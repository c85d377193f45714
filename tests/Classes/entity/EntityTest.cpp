/*
 * Puts the entity model between a canned server and a recorder of bus events. SetUp hooks record()
 * onto the event bus and gives the request queue a transport that reads m_nextBody. A test logs
 * in, lets the model send and then answers: deliver() stores the body, performs the oldest request
 * and dispatches the result, and the events that follow gather in m_heard. The take functions hand
 * over what has gathered and empty it, so their order within a test matters. play() repeats this
 * cycle with the good reply, a broken connection and damaged replies.
 */
#include "tests/Classes/entity/EntityTest.h"

#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/RequestQueue.h"
#include "protocol/BlockCodec.h"
#include "tarsex/serializers/JsonReader.h"
#include "tarsex/tarsex_utils/Log.h"

namespace {

constexpr const char* kLoginReply = R"({
    'rid': 'me', 'rName': 'Anne', 'level': 12, 'exp': 0, 'maxExp': 100, 'vipLevel': 0, 'roleFightValue': 500,
    'coin': 1000, 'money': 100, 'prestige': 50, 'powerA': 30, 'powerB': 0, 'powerMaxA': 100,
    'food': 50, 'foodMax': 100, 'endu': 50, 'enduMax': 100, 'foodSupTimes': 0, 'supCostE': 10,
    'recoverTime': 300, 'shipRecoverTime': 600, 'shopRefreshMoney': 20,
    'wareMaxCount': 40, 'wareMaxLimit': 80, 'rank1MaxCount': 5, 'clientSet': {},
    'formationList': ['-1', '-1', '-1', '-1', '-1', '-1', '-1', '-1', '-1']
})";

// Upper end of the ids that SetUp listens to, counted from 1. An event numbered above it would go
// unrecorded, and no expectation would notice.
constexpr int kLastEventID = GBE_FLY_BOX_OPENED;

class CannedTransport : public net::Transport {
public:
    // Keeps a reference, not a copy: the fixture changes m_nextBody before a request and this same
    // transport then serves the new body. The optional has to outlive the transport, so a
    // temporary must not be passed.
    explicit CannedTransport(const std::optional<std::string>& body) : m_body(body) {}

    net::TransferError get(const std::string&, const Sink& sink, const std::stop_token&) override {
        // A body that the sink refuses counts as a broken connection, just like no body at all.
        if (m_body && sink(*m_body)) return std::nullopt;
        return "The connection broke.";
    }

private:
    const std::optional<std::string>& m_body;
};

Json::Value& table(const std::string& name) {
    return *JsonReader::instance()->open("datas/json/" + name + ".json");
}

/// Keeps the keys, so that one which the game lacks is still noticed.
void replaceTextsByKeys(const std::string& name, const std::string& before, const std::string& after) {
    Json::Value& texts = table(name);
    // getMemberNames returns a copy of the keys, so assigning inside the loop does not disturb it.
    // For "message_box" the text becomes the bare key, which is why tip() and messageBox() can be
    // given message ids.
    for (const std::string& key : texts.getMemberNames()) texts[key] = before + key + after;
}

std::string withTags(std::string message, const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) message += " [" + tag + "]";
    return message;
}

std::string describe(const gui::GBEventMessageBoxArg& box) {
    std::vector<std::string> tags;
    for (const auto& [placeholder, style] : box.styles) {
        // An empty text in another font still leaves a trace: in "white_1" it becomes "@white_1".
        tags.push_back(style.fontKey == "green_1" ? style.text : style.text + "@" + style.fontKey);
    }
    return withTags(box.text, tags);
}

std::string describeRequest(const std::string& url) {
    protocol::ParamMap params = protocol::parseUrlQuery(url).value();
    std::string request = params["id"];
    // Drops the command, already written in front, and the session's parameters. The rest follows
    // in key order, so id=sell&type=0&pos=3&rid=me reads "sell pos=3 type=0".
    for (const char* common : {"id", "rid", "sessionID", "HttpID", "token"}) params.erase(common);
    for (const auto& [name, value] : params) request += " " + name + "=" + value;
    return request;
}

// SetUp does not listen to these, so expected lists need not name the steps of the request queue.
bool isNetworkEvent(GBEVENT_ID id) {
    return id == GBE_REQUEST_STARTED || id == GBE_REQUEST_RETURNED || id == GBE_REPLY_RECEIVED ||
           id == GBE_ALERT_QUEUE_EMPTY;
}

}  // namespace

Json::Value parsed(std::string text) {
    // Every single quote is turned, even one inside a text, so the JSON given here cannot contain
    // an apostrophe. After a parse error EXPECT marks the test as failed but still lets the
    // function return.
    std::ranges::replace(text, '\'', '"');
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << "Not JSON: " << text;
    return value;
}

std::string synchReply(const std::string& members) {
    Json::Value reply = parsed(members);
    const Json::Value counters = parsed(
        "{'recoverTime': 600, 'arenaReward': 0, 'restArTimes': 0, 'ssfreeRefresh': 0, 'robTimes': 0, "
        "'prayer': 0, "
        "'canPrayer': 0, 'isHarvest': 0}");
    for (const std::string& key : counters.getMemberNames()) {
        // A member given by the caller wins even when it is null, since isMember asks for the key
        // and not for the value.
        if (!reply.isMember(key)) reply[key] = counters[key];
    }
    return reply.toStyledString();
}

std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << static_cast<int>(heard.id) << (heard.message.empty() ? "" : ": " + heard.message);
}

Heard tip(const std::string& messageID, const std::vector<std::string>& tags) {
    return {GBE_SHOW_TIP, withTags(messageID, tags)};
}

Heard news(const std::string& messageID, const std::vector<std::string>& tags) {
    // The prefix has to match the one that record() writes for an unasked message.
    return {GBE_SHOW_TIP, "news: " + withTags(messageID, tags)};
}

Heard messageBox(const std::string& messageID, const std::vector<std::string>& tags) {
    return {GBE_SHOW_MESSAGE_BOX, withTags(messageID, tags)};
}

Heard chargeBox(const std::string& messageID) {
    return {GBE_SHOW_CHARGE_MESSAGE_BOX, messageID};
}

void EntityTest::SetUp() {
    ServicesTest::SetUp();
    // No screens here: the UI factory is left listening to a bus that is gone.
    UIFactory::instance();
    GBEvent::destroyInstance();
    // setObserver hands back the observer that was there before. The new one passes each entry on
    // to it, so collecting warnings here takes nothing away from the earlier observer.
    m_reportObserver = Log::setObserver([this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Warning) m_warnings.push_back(entry.message);
        m_reportObserver(entry);
    });
    replaceTextsByKeys("message_box", "", "");
    replaceTextsByKeys("text", "<", ">");
    for (int number = 1; number <= kLastEventID; ++number) {
        const auto id = static_cast<GBEVENT_ID>(number);
        // Captures id by value, because the listener is called after the loop variable is gone.
        if (!isNetworkEvent(id)) listen(id, [this, id](const GBEventArg& arg) { record(id, arg); });
    }

    net::HttpProxy::GAMESERVER_URL = "http://localhost/g?";
    net::HttpProxy::instance()->setUser("me", "1234");
    net::HttpProxy::instance()->queue().takeOver(std::make_unique<CannedTransport>(m_nextBody));
}

void EntityTest::TearDown() {
    EntityMgr::destroyInstance();
    ServicesTest::TearDown();
}

void EntityTest::setTable(const std::string& name, const std::string& contents) {
    table(name) = parsed(contents);
}

Player& EntityTest::login(const std::string& overrides) {
    JsonWraper<BaseObject> reply(parsed(kLoginReply));
    reply.mergeValue(parsed(overrides));
    return loginWith(reply.m_json);
}

Player& EntityTest::loginWith(const Json::Value& reply) {
    // The old player goes first, then requests still queued get empty replies, so that the next
    // answer() cannot reach a leftover. The queue is asked again after each reply because a reply
    // may cause another request. The records are cleared before createPlayer, so anything fired by
    // the login itself would stay in them.
    EntityMgr::instance()->clearPlayer();
    while (!pendingRequests().empty()) answer("{}");
    m_heard.clear();
    m_lastArgs.clear();
    GlobalData::instance()->initialize(reply);
    return *EntityMgr::instance()->createPlayer(reply);
}

std::vector<std::string> EntityTest::pendingRequests() {
    std::vector<std::string> requests = net::HttpProxy::instance()->queue().pendingUrls();
    std::ranges::transform(requests, requests.begin(), describeRequest);
    return requests;
}

void EntityTest::deliver(std::optional<std::string> body) {
    m_nextBody = std::move(body);
    // A failed assertion leaves this function but not its caller. performNext fetches m_nextBody
    // through the transport, and dispatch passes the result on, so it has to come second.
    ASSERT_TRUE(net::HttpProxy::instance()->queue().performNext()) << "No request is waiting.";
    net::HttpProxy::instance()->dispatch();
}

void EntityTest::answer(const std::string& reply) {
    answerWith(parsed(reply));
}

void EntityTest::answerWith(const Json::Value& reply) {
    deliver(protocol::packBlock(Json::FastWriter().write(reply)));
}

void EntityTest::failRequest() {
    deliver(std::nullopt);
    // Erases the record alone: m_boxHandler keeps the handler of that box until another box
    // replaces it.
    std::erase(m_heard, messageBox("internet01"));
    // The sender hears of the failure once the player has given the request up: its box goes unanswered.
    net::HttpProxy::closeDialogs();
    net::HttpProxy::instance()->dispatch();
}

void EntityTest::push(const std::string& event) {
    // The empty handler leaves the pushed event as the sole effect. answer() serves the oldest
    // request, so nothing else may be waiting, or that request would get this reply.
    net::HttpProxy::instance()->sendUserRequest(this, [](bool, Json::Value&) {}, {{"id", "ping"}});
    answer("{'svrEvtLst': [" + event + "]}");
}

void EntityTest::start(const std::string& overrides, const Exchange& exchange) {
    login(overrides);
    exchange.send();
    // Drops what the login, the preparation and the sending caused, so that the next takeHeard()
    // returns the effects of the reply alone.
    takeHeard();
    takeWarnings();
}

void EntityTest::play(const std::string& overrides, const std::vector<Exchange>& exchanges) {
    for (const Exchange& exchange : exchanges) {
        SCOPED_TRACE(exchange.request + " -> " + exchange.reply);
        start(overrides, exchange);
        // Ends play() on a mismatch, since the reply below would go to a wrong request or to none.
        ASSERT_THAT(pendingRequests(), testing::ElementsAre(exchange.request));
        answer(exchange.reply);
        EXPECT_EQ(takeHeard(), exchange.heard);
        if (exchange.check) exchange.check();

        start(overrides, exchange);
        // A copy taken after sending, so the comparison shows changes made by the failure but not
        // those made by the sending itself.
        const Json::Value before = thePlayer().m_json;
        failRequest();
        EXPECT_EQ(takeHeard(), exchange.heardOnFailure) << "after a failed request";
        EXPECT_EQ(thePlayer().m_json, before) << "after a failed request";
        EXPECT_THAT(takeReports(), testing::IsEmpty());

        playDamaged(overrides, exchange);
    }
}

void EntityTest::playDamaged(const std::string& overrides, const Exchange& exchange) {
    static const Json::Value kDamages = parsed("[null, 'text', [7, [], {'type': 1}], {'a': {'b': []}}]");
    const Json::Value reply = parsed(exchange.reply);
    for (const std::string& member : reply.getMemberNames()) {
        // Four damages for each member: a reply of nine members leads to 36 runs, each with its
        // own login. The exchange's check is not called, as a damaged reply has no fixed outcome.
        for (const Json::Value& damage : kDamages) {
            Json::Value damaged = reply;
            damaged[member] = damage;
            start(overrides, exchange);
            answerWith(damaged);
            // A handler that cannot read what it needs refuses the whole reply. The box that says so takes
            // the player back to the start screen, where the game forgets what the handler may have taken.
            const HeardList heard = takeHeard();
            if (std::ranges::find(heard, messageBox("Server returns error datas!")) != heard.end()) {
                EXPECT_TRUE(m_boxHandler) << "with " << member << " = " << damage;
            }
            // Reports may come here and are thrown away, whereas a plainly failed request must
            // cause none.
            takeReports();
        }
    }
}

void EntityTest::record(GBEVENT_ID id, const GBEventArg& arg) {
    m_lastArgs[id] = arg;
    const bool isBox = id == GBE_SHOW_MESSAGE_BOX || id == GBE_SHOW_CHARGE_MESSAGE_BOX;
    // Other events are recorded by id alone; their argument can still be read through lastArg().
    if (!isBox && id != GBE_SHOW_TIP) return m_heard.push_back(id);

    const auto& request = arg.as<gui::GBEventMessageBoxArg>();
    // A tip leaves the handler as it is, so click() still answers the last box when a tip came
    // after it.
    if (isBox) m_boxHandler = request.handler;
    m_heard.emplace_back(id, (request.unasked ? "news: " : "") + describe(request));
}

HeardList EntityTest::takeHeard() {
    return std::exchange(m_heard, {});
}

std::vector<std::string> EntityTest::takeWarnings() {
    return std::exchange(m_warnings, {});
}
