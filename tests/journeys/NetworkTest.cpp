// The request queue and the handling of replies and failures.
#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/RequestQueue.h"
#include "engine/io/Files.h"
#include "protocol/BlockCodec.h"
#include "protocol/Codes.h"
#include "server/Rules.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tests/journeys/Journey.h"
#include "tests/support/StubServer.h"

using net::HttpProxy;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Heard = std::vector<std::string>;

// The count lives in the role's state and goes up by one whenever the server carries the command
// out, so the tests can tell a request that was carried out twice from one that was answered
// twice.
const server::Commands kCommands{{"testCount", [](server::Command& command) {
                                      command.state()["count"] = command.state()["count"].asInt() + 1;
                                      command.reply()["echo"] = command.params().textOr("echo", "");
                                  }}};

/// Sends requests and notes, in order, all that comes of them.
class Sender : public BaseObject {
public:
    explicit Sender(Heard& heard) : m_heard(heard) {}

    void note(GBEVENT_ID id, const std::string& name) {
        listen(id, [this, name] { m_heard.push_back(name); });
    }

    void send(ParamMap params = {}) {
        // `emplace` does not replace an id that the caller has set: an id of "clientSet" stays,
        // and a call without one sends testCount.
        params.emplace("id", "testCount");
        HttpProxy::instance()->sendUserRequest(this, &Sender::onReply, params, &m_heard);
    }

private:
    void onReply(bool ok, Json::Value&, void* heard) {
        static_cast<Heard*>(heard)->push_back(ok ? "ok" : "failed");
    }

    Heard& m_heard;
};

class NetworkJourney : public Journey {
protected:
    void SetUp() override {
        // The listener is added after the login, whose own replies would otherwise stand at the
        // head of the first list.
        login(As::Beginner);
        m_sender.note(GBE_REPLY_RECEIVED, "reply");
    }

    /// What is heard of one request.
    Heard exchange(ParamMap params = {}) {
        m_sender.send(std::move(params));
        return heard();
    }

    Heard heard() {
        // Lets the traffic finish and empties the list, so each call tells what has come since the
        // one before. A test that reads `m_heard` directly wants the state before anything further
        // is handled.
        settle();
        return std::exchange(m_heard, {});
    }

    static GBStatusID status() { return Keltra::instance()->getCurrentStatus(); }

    // Declared before the sender, which holds a reference to it: members are destroyed in reverse
    // order, so the list outlives the sender.
    Heard m_heard;
    Sender m_sender{m_heard};
};

TEST_F(NetworkJourney, ARequestCarriesItsEnvelopeInKeyOrderAndAnyText) {
    // The text holds marks that divide a url, a percent sign and a character of three bytes.
    // Unescaped, its "&rid=7" would pass for a parameter of its own; the pattern allows no "&"
    // within echo, and the reply must give the text back unchanged.
    const std::string typed = "a&rid=7 #1? 100% \xE6\xB5\xB7";
    EXPECT_THAT(exchange({{"echo", typed}}), ElementsAre("reply", "ok"));
    EXPECT_THAT(lastRequest("testCount").url,
                testing::MatchesRegex(R"(http://127.0.0.1:[0-9]+/g\?HttpID=[0-9]+&echo=[^&]*&id=testCount)"
                                      R"(&rid=[0-9]+&serverKey=[0-9a-f]{32}&sessionID=[0-9]+&token=[0-9]+)"));
    EXPECT_EQ(lastRequest("testCount").reply["echo"], typed);

    expectProblem("user name is not set before sendUserRequest.");
    // Without a user the request is not even started: neither "started" nor a reply is heard.
    HttpProxy::instance()->setUser("", "");
    m_sender.note(GBE_REQUEST_STARTED, "started");
    EXPECT_THAT(exchange(), IsEmpty());
}

TEST_F(NetworkJourney, EachErrorCodeShowsItsBoxAndLeadsBackToTheStart) {
    const std::tuple<int, const char*, Heard> cases[] = {{12, "internet02", {"reply", "failed"}},
                                                         {3, "internet04", {"reply", "failed"}},
                                                         {7, "internet03", {"reply", "failed"}}};
    m_sender.note(GBE_REPORTS_PUSHED, "reports");
    for (const auto& [code, message, expected] : cases) {
        // The pushed event comes along with an error code, and "reports" is absent from the
        // expected lists: a refused reply announces nothing of what it carries.
        answerNext("testCount",
                   R"({"svrEvtLst": [{"eType": 9}], "ackMsgFlag": )" + std::to_string(code) + "}");
        EXPECT_THAT(exchange(), ElementsAreArray(expected)) << code;
        // Of the three codes 7 alone keeps the platform's sign-in, and it is the one whose box
        // shows a 7 in its text.
        EXPECT_EQ(LogoMgr::instance()->isPlatformLoggedIn(), code == 7);

        const gui::GBEventMessageBoxArg box = expectMessage(message);
        EXPECT_EQ(box.text.find('7') != std::string::npos, code == 7);
        EXPECT_FALSE(box.closeOnClick);
        box.handler(MBCLICK_YES);
        EXPECT_EQ(status(), GBS_LOGO);
        EXPECT_EQ(currentPlayer(), nullptr);

        answerNext("testCount", R"({"ackMsgFlag": )" + std::to_string(code) + "}");
        exchange();
        EXPECT_FALSE(expectMessage(message).handler) << "On the start screen the box only closes.";
        login(As::Beginner);
        heard();
    }
}

TEST_F(NetworkJourney, AnUnreadableReplyShowsOneBoxAndCallsNobody) {
    // Each of these is valid JSON of a shape that the game refuses: no object at the top, a code
    // that is no number or far too large for an int, a list of events that is an object or holds a
    // bare number.
    for (const char* reply : {"[1]", "7", "null", R"({"ackMsgFlag": "x"})", R"({"ackMsgFlag": 1e30})",
                              R"({"svrEvtLst": {"a": 1}})", R"({"svrEvtLst": [3]})"}) {
        answerNext("testCount", reply);
        EXPECT_THAT(exchange(), IsEmpty()) << reply;
        expectMessageText("Server returns error datas!", 0);
    }
    // Next come a block whose text breaks off, one that unpacks to two bytes more than the limit,
    // and a body that is no block at all.
    const StubServer notJson(200, protocol::packBlock("{\"a\": "));
    const StubServer tooLarge(200, protocol::packBlock("{}" + std::string(protocol::kMaxReplySize, ' ')));
    const StubServer notABlock(200, "{}");
    for (const StubServer* stub : {&notJson, &tooLarge, &notABlock}) {
        HttpProxy::GAMESERVER_URL = stub->url();
        EXPECT_THAT(exchange(), IsEmpty());
        expectMessageText("Server returns error datas!", 0);
    }

    // The length of 8 is given because the literal has a NUL in it: two braces, the NUL and five
    // more characters. The game reads up to the NUL, finds an empty object and takes it as a
    // success, since no error code is set.
    const StubServer endedByNul(200, protocol::packBlock(std::string("{}\0 junk", 8)));
    HttpProxy::GAMESERVER_URL = endedByNul.url();
    EXPECT_THAT(exchange(), ElementsAre("reply", "ok"));
}

TEST_F(NetworkJourney, AReplyWithoutEndIsCutOffAtTheLimitAndShowsTheBox) {
    constexpr std::size_t kSent = std::size_t{64} << 20;
    // The server offers 64 MiB in pieces of 64 KiB; having sent less than 16 MiB shows that the
    // game closed the connection rather than reading to the end and then refusing.
    const StubServer endless(std::string(std::size_t{1} << 16, '{'), kSent);
    HttpProxy::GAMESERVER_URL = endless.url();
    EXPECT_THAT(exchange(), IsEmpty());
    expectMessageText("Server returns error datas!", 0);
    EXPECT_LT(endless.bodyBytesSent(), kSent / 4) << "The game hung up long before the server stopped.";
}

TEST_F(NetworkJourney, AReplyWithoutWhatItsHandlersReadShowsTheBox) {
    // A task change without its task: the task list reads the task's state as it sorts.
    expectProblem("key 'state' is not exist!");
    answerNext("testCount", R"({"svrEvtLst": [{"eType": 1, "itemList": "x"}]})");
    // The failure arises while the pushed event is handled, before the reply is announced, so the
    // sender hears neither "reply" nor "ok".
    EXPECT_THAT(exchange(), IsEmpty());
    const gui::GBEventMessageBoxArg box = expectMessageText("Server returns error datas!", 0);
    box.handler(MBCLICK_YES);
    EXPECT_EQ(status(), GBS_LOGO);
    EXPECT_EQ(currentPlayer(), nullptr);
}

TEST_F(NetworkJourney, ASavedGameThatCannotBeWrittenIsNamed) {
    answerNext("testCount", R"({"ackMsgFlag": 14, "file": "/home/anne/.local/share/keltra/server.db"})");
    EXPECT_THAT(exchange(), ElementsAre("reply", "failed"));
    const gui::GBEventMessageBoxArg box = expectMessage("internet05");
    EXPECT_THAT(box.text, HasSubstr("/home/anne/.local/share/keltra/server.db"));
    wait(1);
    shot("storage-fault");
    EXPECT_EQ(requests("testCount").size(), 1u) << "Asking again would not help.";
    box.handler(MBCLICK_YES);
    EXPECT_EQ(status(), GBS_LOGO);
}

TEST_F(NetworkJourney, AnUnreadableReplyInTheGameLeadsBackToTheStartScreen) {
    // The server has counted, but the game never learns of it: playing on, it would show a stale count.
    tamper({.command = "testCount", .fault = Fault::CutShort});
    EXPECT_THAT(exchange(), IsEmpty());
    EXPECT_EQ(roleState()["count"], 1);
    const gui::GBEventMessageBoxArg box = expectMessageText("Server returns error datas!", 0);
    EXPECT_FALSE(box.closeOnClick) << "Only the player's answer closes it.";
    box.handler(MBCLICK_YES);
    EXPECT_EQ(status(), GBS_LOGO);
    EXPECT_EQ(currentPlayer(), nullptr);

    answerNext("testCount", "null");
    exchange();
    EXPECT_FALSE(expectMessageText("Server returns error datas!", 0).handler)
        << "On the start screen the box only closes.";
}

TEST_F(NetworkJourney, ARetrySendsTheSameUrlAndIsAppliedOnce) {
    tamper({.command = "testCount", .fault = Fault::LoseReply});
    EXPECT_THAT(exchange(), IsEmpty()) << "The sender waits for the player's answer.";
    const gui::GBEventMessageBoxArg box = expectMessage("internet01");
    EXPECT_EQ(box.type, MT_YESNO);
    // A second request gets through while the box of the first is still open, and raises the count
    // to 2.
    EXPECT_THAT(exchange(), ElementsAre("reply", "ok"));

    // Code 13 brings the retry box back instead of a failure to the sender.
    answerNext("testCount", R"({"ackMsgFlag": 13})");
    box.handler(MBCLICK_YES);
    EXPECT_THAT(heard(), IsEmpty());
    expectMessage("internet01").handler(MBCLICK_YES);
    EXPECT_THAT(heard(), ElementsAre("reply", "ok"));

    const std::vector<drive::Request> sent = requests("testCount");
    ASSERT_EQ(sent.size(), 4u);
    // Entries 0 and 1 are the two requests, 2 and 3 the retries of the first. The same url lets
    // the server know the request again, so the count stays at 2 although the first was sent three
    // times.
    EXPECT_EQ(sent[2].url, sent[0].url);
    EXPECT_EQ(sent[3].url, sent[0].url);
    EXPECT_EQ(roleState()["count"], 2);
}

// Random play makes up refusals of the command only for what the server has not carried out: a url sent
// again after its reply was lost is answered by the server from the replies that it keeps.
TEST_F(NetworkJourney, ARefusalForFirstSendingsOnlyLeavesARetriedUrlToTheServer) {
    Json::Value refusal;
    refusal["ackMsgFlag"] = protocol::ACK_NOT_ALLOWED;
    const drive::Tampering refused{.command = "testCount", .reply = refusal, .onlyFirstTime = true};
    tamper({.command = "testCount", .fault = Fault::LoseReply});
    exchange();
    tamper(refused);
    expectMessage("internet01").handler(MBCLICK_YES);
    // The refusal lies ready, yet the repeated url passes it by and is answered as a success; the
    // count stays at 1.
    EXPECT_THAT(heard(), ElementsAre("reply", "ok"));
    EXPECT_EQ(roleState()["count"], 1);

    tamper(refused);
    EXPECT_THAT(exchange(), ElementsAre("reply", "failed"));
    EXPECT_EQ(roleState()["count"], 1);
}

TEST_F(NetworkJourney, TheLockCoversASlowRequestAndTheBoxRetriesAFailedOne) {
    pushBlankScreen();
    gui::Desktop::currentRoot()->createForm<gui::Form>();
    // The failure comes after two seconds, which leaves the lock time to show: it is looked for at
    // one second and has to be gone once the box is up.
    tamper({.command = "testCount", .fault = Fault::Drop, .delay = 2});
    m_sender.send();
    wait(1);
    EXPECT_TRUE(sees(ofClass("ScreenLoadingForm")));

    expect(messageId("internet01"));
    EXPECT_FALSE(sees(ofClass("ScreenLoadingForm")));
    wait(1);
    shot("retry");
    tap(picture("all_queding.png"));
    EXPECT_THAT(heard(), ElementsAre("reply", "ok"));
    EXPECT_FALSE(sees(messageId("internet01")));
    EXPECT_FALSE(sees(ofClass("ScreenLoadingForm")));
}

TEST_F(NetworkJourney, TheLockIsRaisedAgainOnlyWhileARequestIsUnderWay) {
    pushBlankScreen();
    gui::Desktop::currentRoot()->createForm<gui::Form>();
    // With nothing on its way this must do nothing, or the screen would stay locked with no reply
    // to come and lift it.
    ui().relockScreen();
    EXPECT_FALSE(sees(ofClass("ScreenLoadingForm")));

    ui().m_lockType = LOCKSCREEN_TRANSPARENT;
    tamper({.command = "testCount", .delay = 2});
    m_sender.send();
    wait(0.5);
    EXPECT_TRUE(sees(ofClass("ScreenLockForm")));
    ui().relockScreen();
    EXPECT_TRUE(sees(ofClass("ScreenLoadingForm")));
    EXPECT_FALSE(sees(ofClass("ScreenLockForm")));
    wait(2);
    EXPECT_THAT(heard(), ElementsAre("reply", "ok"));
    EXPECT_FALSE(sees(ofClass("ScreenLoadingForm")));
}

TEST_F(NetworkJourney, DecliningARetryLeavesTheGameUnlessItWasForTheLoginServer) {
    tamper({.command = "getCode", .fault = Fault::Drop});
    LogoMgr::instance()->sendGetCode("anne@sea.org");
    expectMessage("internet01").handler(MBCLICK_NO);
    EXPECT_EQ(status(), GBS_IN_GAME);

    tamper({.command = "testCount", .fault = Fault::Drop});
    EXPECT_THAT(exchange(), IsEmpty());
    EXPECT_THAT(lastRequest("testCount").url, HasSubstr("?HttpID=1&"));
    expectMessage("internet01").handler(MBCLICK_NO);
    // `m_heard` is read without `heard()`, which would settle first: the failure has to be told
    // within the handler's call.
    EXPECT_THAT(m_heard, ElementsAre("failed")) << "The sender hears of it before its screen goes.";
    EXPECT_EQ(status(), GBS_LOGO);
    EXPECT_EQ(currentPlayer(), nullptr);
    login(As::Beginner);
}

TEST_F(NetworkJourney, ALostTutorialStepIsNotWorthABoxButItsSenderHearsOfIt) {
    tamper({.command = "testCount", .fault = Fault::Drop});
    m_sender.send();
    const gui::GBEventMessageBoxArg retry = expectMessage("internet01");
    const std::size_t before = messages().size();
    tamper({.command = "clientSet", .fault = Fault::Drop});
    EXPECT_THAT(exchange({{"id", "clientSet"}, {"key", "newbieStep"}}), ElementsAre("failed"));
    EXPECT_EQ(messages().size(), before);

    // Nor does it close the box of another failure, which would give that request up.
    step();
    EXPECT_THAT(heard(), IsEmpty());
    retry.handler(MBCLICK_YES);
    EXPECT_THAT(heard(), ElementsAre("reply", "ok"));
}

TEST_F(NetworkJourney, ATutorialStepThatDidNotReachTheServerIsSentAgainAfterTheNextReply) {
    tamper({.command = "clientSet", .fault = Fault::Drop});
    tutorial::saveStep(7);
    settle();
    EXPECT_EQ(requests("clientSet").size(), 1u);
    // The reply to testCount shows that the server can be reached again, and the step follows it.
    // The trailing "reply" has no "ok" after it, as the step was not sent by `m_sender`.
    EXPECT_THAT(exchange(), ElementsAre("reply", "ok", "reply")) << "The step's own reply comes last.";
    settle();
    const std::vector<drive::Request> sent = requests("clientSet");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].params.at("value"), "7");

    EXPECT_THAT(exchange(), ElementsAre("reply", "ok"));
    EXPECT_EQ(requests("clientSet").size(), 2u) << "Once saved, it is not sent again.";
}

TEST_F(NetworkJourney, ARefusedConnectionATimeOutAndAnHttpErrorOfferARetry) {
    const StubServer broken(500, protocol::packBlock("{}"));
    const StubServer silent(StubServer::kNeverAnswers, "");
    // The stub is a temporary, gone at the end of this statement, so nobody listens at the url it
    // leaves.
    const std::string gone = StubServer(200, "").url();
    for (const char* error : {"onnect", "timed out", "HTTP response code"}) expectProblem(error);

    for (const std::string& url : {gone, silent.url(), broken.url()}) {
        // Only a server that never answers runs into a short time-out; the others answer within the usual one
        // however busy the machine is.
        setTransferTimeout(url == silent.url() ? std::chrono::milliseconds(300) : std::chrono::seconds(15));
        HttpProxy::GAMESERVER_URL = url;
        EXPECT_THAT(exchange(), IsEmpty());
        const std::string firstAttempt = lastRequest("testCount").url;

        answerNext("testCount", "{}");
        expectMessage("internet01").handler(MBCLICK_YES);
        EXPECT_THAT(heard(), ElementsAre("reply", "ok"));
        EXPECT_EQ(lastRequest("testCount").url, firstAttempt);
    }
}

TEST_F(NetworkJourney, ADeadOrAbortedSenderIsSkippedButTheLockIsLowered) {
    m_sender.note(GBE_REQUEST_RETURNED, "returned");
    // The sender dies with this statement, before its reply is handled. Both events still come,
    // and the callback alone is left out.
    Sender(m_heard).send();
    EXPECT_THAT(heard(), ElementsAre("returned", "reply"));

    Sender other(m_heard);
    other.send();
    m_sender.send();
    HttpProxy::instance()->abortRequest(&other);
    expectMessageText("Request aobrted..");
    // The aborted sender hears that its request failed.
    EXPECT_THAT(heard(), ElementsAre("returned", "failed", "returned", "reply", "ok"));
    // Three requests were asked for and two went out: the dead sender's and the last one. The
    // aborted one was given up before it was sent.
    EXPECT_EQ(requests("testCount").size(), 2u);
}

TEST_F(NetworkJourney, OneReplyAndThenOneFailureAreHandledAFrame) {
    tamper({.command = "testCount", .fault = Fault::Drop});
    for (int i = 0; i < 3; ++i) m_sender.send();
    step();
    // Read directly, as `heard()` would settle and take in the rest. Of three requests one is
    // dropped and two succeed; a single step handles one success and the failure, and the other
    // success waits for a later frame.
    EXPECT_THAT(m_heard, ElementsAre("reply", "ok"));
    EXPECT_TRUE(sees(messageId("internet01")));
}

TEST_F(NetworkJourney, TwoFailuresShareOneBoxWhoseYesSendsBothAgainInTheirOrder) {
    tamper({.command = "testCount", .fault = Fault::Drop});
    tamper({.command = "testCount", .fault = Fault::Drop});
    m_sender.send({{"echo", "first"}});
    m_sender.send({{"echo", "second"}});
    EXPECT_THAT(heard(), IsEmpty()) << "Neither is given up.";
    EXPECT_EQ(AlertDialogManager::instance()->size(), 1u);

    tap(picture("all_queding.png"));
    EXPECT_THAT(heard(), ElementsAre("reply", "ok", "reply", "ok"));
    const std::vector<drive::Request> sent = requests("testCount");
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2].url, sent[0].url);
    EXPECT_EQ(sent[3].url, sent[1].url);
    // The dropped sendings did not reach the server, so the two retries alone count.
    EXPECT_EQ(roleState()["count"], 2);
}

TEST_F(NetworkJourney, RequestsWhoseBoxGoesUnansweredAreGivenUpOnceEach) {
    tamper({.command = "testCount", .fault = Fault::Drop});
    tamper({.command = "testCount", .fault = Fault::Drop});
    m_sender.send();
    m_sender.send();
    settle();
    // As an error box does, which then leads back to the start.
    HttpProxy::closeDialogs();
    // Closing the box without an answer gives both requests up at the next step; the second step
    // shows that neither is told twice.
    step();
    EXPECT_THAT(heard(), ElementsAre("failed", "failed"));
    step();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(NetworkJourney, PushedEventsComeInOrderBeforeTheReply) {
    const std::pair<GBEVENT_ID, const char*> events[] = {
        {GBE_TASKS_PUSHED, "tasks"}, {GBE_REPORTS_PUSHED, "reports"},   {GBE_ITEMS_PUSHED, "items"},
        {GBE_ROBS_PUSHED, "robs"},   {GBE_SHIP_UPDATE_PUSHED, "ships"}, {GBE_VIP_LEVEL_UP, "vip"}};
    // Without a player, whose entities would want real records.
    net::HttpTask::onConfirmClick();
    for (const auto& [id, name] : events) m_sender.note(id, name);

    const std::pair<const char*, Heard> cases[] = {
        {R"([{"eType": 9}, {"eType": 1}])", {"reports", "reply", "ok"}},
        {R"([{"eType": 2}, {"eType": 2}, {"eType": 9}])", {"tasks", "reply", "ok"}},
        {R"([{"updateShipList": [], "robList": [], "itemList": [], "pos": 9}, {"eType": 1}])",
         {"tasks", "items", "robs", "ships", "reply", "ok"}},
        {R"([{"eType": 16, "vipLevel": 5, "itemList": []}, {"eType": 18, "robList": []}])", {"reply", "ok"}},
    };
    // In the first list the 1 after the 9 brings no event, and in the second two 2s make one
    // "tasks" and the 9 after them none. The third names its ships first, yet they come last: the
    // game's order holds, not the text's. In the fourth neither the VIP level nor the lists are
    // announced under 16 and 18.
    for (const auto& [list, expected] : cases) {
        answerNext("testCount", std::string(R"({"svrEvtLst": )") + list + "}");
        EXPECT_THAT(exchange(), ElementsAreArray(expected)) << list;
    }
}

TEST_F(NetworkJourney, ADownloadGoesToItsFileAndFailsWithoutOne) {
    const StubServer stub(200, "a chart");
    const std::string path = engine::files::writablePath() + "chart";
    net::CurlTransport http;
    EXPECT_TRUE(net::TDownloadFile(stub.url(), {}, nullptr, path).perform(http, {}));
    EXPECT_EQ(engine::files::read(path), "a chart");
    // With no path there is nowhere to write, and `perform` reports a failure although the url is
    // the one that has just worked.
    EXPECT_FALSE(net::TDownloadFile(stub.url(), {}, nullptr).perform(http, {}));
}

}  // namespace
