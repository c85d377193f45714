// Getting in and out, time, the server and problems. DriverScreen.cpp has the player's hands and eyes.
#include "tools/drive/Driver.h"

#include <sstream>

#include "Classes/Keltra.h"
#include "Classes/gui/scene/daily/LoginRewardForm.h"
#include "Classes/gui/scene/daily/SystemSetMent.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "server/JsonText.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_utils/ImageCache.h"
#include "tools/drive/Session.h"
#include "tools/drive/Stage.h"

namespace drive {
namespace {

// Carries a journey's calls out as frames of the running game. The waiting methods all end in
// step(), which carries requests, moves the clock and updates the director by one sixtieth of a
// second. Two objects hold the state: the stage, with the server, the platform and the problems,
// lives from the constructor until startOverFor() replaces it, while the session lives from
// launch() to quit(). Whatever goes through session() therefore throws `Failure` when the game is
// not running. Problems that come up meanwhile surface in reportProblems() after each frame.
constexpr float kFrame = 1.0f / 60;
constexpr double kLoadingPatience = 60;

// Newcomer and Beginner share the fresh realm; what sets them apart is that tryBeginLogin() makes
// the beginner's role beforehand.
server::RealmId realmOf(As who) {
    return who == As::Veteran ? server::REALM_READY : server::REALM_FRESH;
}

bool isIn(GBStatusID status) {
    return Keltra::instance()->getCurrentStatus() == status;
}

/// Closes what the harbour opens by itself for the ready role, the login reward and the notices, as a player
/// would before going on. The journeys of those two boards log in with beginLogin instead.
void putAwayArrivals() {
    gui::Root* harbour = gui::Desktop::currentRoot();
    if (!harbour) return;
    // Goes over a copy of the list, since deleteForm() may change the harbour's own while the loop
    // runs.
    for (gui::Form* form : std::vector(harbour->forms())) {
        if (dynamic_cast<LoginRewardForm*>(form) || dynamic_cast<SystemSetMent*>(form))
            harbour->deleteForm(form);
    }
}

}  // namespace

Driver::Driver(DriverOptions options)
    : m_options(std::move(options)),
      m_window(m_options.width, m_options.height),
      m_stage(std::make_unique<Stage>(m_options, m_window)) {}

// Stands here because the unique_ptr members need Session and Stage to be complete types. The
// session, declared after the stage, is destroyed before it.
Driver::~Driver() = default;

std::int64_t Driver::startTime() const {
    return m_stage->startTime;
}

std::string Driver::describeStartTime() const {
    const std::string time = std::to_string(startTime());
    return "the clock started at " + time + "; --start-time " + time + " plays the same run again";
}

void Driver::launch() {
    // A second launch does nothing, so start(), skipLoading(), tryBeginLogin() and tamper() can
    // all call this without asking first.
    if (m_session) return;
    m_session = std::make_unique<Session>(m_options, m_stage->problems);
    // Each session has a new wire, which knows nothing of fates set before it.
    m_session->wire().drawFates(m_fates);
}

void Driver::start() {
    launch();
    waitUntil(
        "the start screen", [] { return isIn(GBS_LOGO); }, kLoadingPatience);
    settle();
}

// Leaves the game in its loading state. The callers call onFinished() themselves, so that
// tryBeginLogin() can sign in between the two.
void Driver::loadAtOnce() {
    ImageCache::instance()->addImagesFromFile("datas/picture/ui/splice/splice.plist");
    for (const Json::Value& sheet : ConfigDataCenter::instance()->gather()) {
        engine::SpriteFrameCache::instance().addSheet(sheet.asString());
    }
    ConfigDataCenter::instance()->loadConfig();
    net::HttpProxy::instance()->run();
    LogoMgr::instance()->readAccount();
}

void Driver::skipLoading() {
    launch();
    if (!isIn(GBS_LOADING)) return;
    loadAtOnce();
    Keltra::instance()->onFinished();
}

void Driver::login(As who) {
    beginLogin(who);
    // Either state will do: a newcomer has no role to enter the game with and stops at role
    // creation.
    waitUntil("the game login", [] { return isIn(GBS_IN_GAME) || isIn(GBS_ROLE); });
    // putAwayArrivals() looks only once, so the screen has to come to rest before it.
    settle();
    putAwayArrivals();
}

void Driver::beginLogin(As who) {
    if (!tryBeginLogin(who)) throw Failure("the platform's sign-in was refused");
}

bool Driver::tryBeginLogin(As who) {
    // Set before anything can fail, so lastLogin() also names an attempt that was refused.
    m_lastLogin = who;
    // Needs only the stage, so it can come before the launch. Without the role a beginner would
    // arrive as a newcomer does.
    if (who == As::Beginner) ensureRole(who);
    launch();
    LogoMgr* account = LogoMgr::instance();
    // The start screen is built only after the sign-in, or it would ask the platform for another.
    const bool loading = isIn(GBS_LOADING);
    if (loading) loadAtOnce();
    if (!account->isPlatformLoggedIn()) m_stage->platform.signIn();
    if (loading) Keltra::instance()->onFinished();
    // A box on top ends the wait too, so the next line has to ask again which of the two it was.
    // If neither comes, this throws instead of returning false.
    waitUntil("the platform login", [account] { return account->isPlatformLoggedIn() || isDialogOnTop(); });
    if (!account->isPlatformLoggedIn()) return false;

    account->getServerList()->currentId = realmOf(who);
    account->serverLogin();
    return true;
}

void Driver::pushBlankScreen() {
    skipLoading();
    gui::Desktop::instance()->pushRoot(engine::create<gui::Root>());
    step();
}

void Driver::quit() {
    // Shutting down may itself raise problems, so the session goes first and the expectations end
    // after it. Should the report throw, the session is already gone and launch() can make
    // another.
    m_session.reset();
    m_stage->problems.endExpectations();
    reportProblems();
}

void Driver::startOverFor(int width, int height) {
    if (m_session) quit();
    // The old stage goes before the new one is built, so that the two never exist side by side.
    m_stage.reset();
    m_options.width = width;
    m_options.height = height;
    m_skippedTime = 0;
    m_lastLogin.reset();
    m_stage = std::make_unique<Stage>(m_options, m_window);
}

void Driver::step() {
    // Comes before the update, so a request that the game sends during the update waits for the
    // next step to be carried.
    session().carryRequests(kFrame);
    engine::Clock::advance(kFrame);
    engine::Director::instance().update(kFrame);
    // Runs before the report, which may throw, so the watcher also sees the frame that brought the
    // problem.
    if (m_frameWatcher) m_frameWatcher();
    reportProblems();
}

void Driver::wait(double seconds) {
    // The condition never holds, so the whole time is used up: 0.5 s is 30 frames, and 0 s is
    // none.
    stepUntil([] { return false; }, seconds);
}

bool Driver::stepUntil(const std::function<bool()>& done, double patience) {
    // The condition is tested before each frame and once after the last: a patience of 10 s gives
    // 600 frames and 601 tests, and a condition that already holds costs no frame. Rounding is
    // needed because kFrame is a float, and the quotient can fall just short of a whole number.
    for (long frames = std::lround(patience / kFrame); !done(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Driver::waitUntil(const std::string& what, const std::function<bool()>& done, double patience) {
    if (!stepUntil(done, patience))
        fail((std::ostringstream() << "waited " << patience << " s for " << what).str());
}

void Driver::settle() {
    const auto isCalm = [this] {
        const std::vector<gui::Form*> forms = visibleForms();
        const gui::Root* root = gui::Desktop::currentRoot();
        // Having no root or no visible form does not hold this up, so it also ends on a blank
        // screen.
        return !session().awaitsReply() && !engine::Director::instance().isInTransition() &&
               (!root || root->isRunning()) && (forms.empty() || forms.front()->m_bTouchEnabled);
    };
    // Some screens stay deaf for as long as they are up; that is for the next expectation to judge.
    stepUntil(isCalm, kPatience);
}

void Driver::awaitReplies() {
    // The game must first have a frame to act on the input, or the request it causes would not be
    // out yet and the wait would end at once.
    step();
    // A delayed reply ends the wait, so that the player can go on acting while it is outstanding.
    stepUntil([this] { return !session().awaitsReply() || session().isDelayed(); }, kPatience);
}

void Driver::skipTime(double seconds) {
    m_skippedTime += seconds;
    engine::Clock::advance(seconds);
}

std::vector<Request> Driver::requests(const std::string& command) const {
    std::vector<Request> sent;
    std::ranges::copy_if(sentRequests(), std::back_inserter(sent), [&command](const Request& request) {
        return command.empty() || request.command == command;
    });
    return sent;
}

const std::deque<Request>& Driver::sentRequests() const {
    return session().wire().requests();
}

Request Driver::lastRequest(const std::string& command) const {
    const std::vector<Request> sent = requests(command);
    if (sent.empty()) fail("no '" + command + "' has been sent");
    return sent.back();
}

void Driver::tamper(Tampering tampering) {
    // The wire is reached through the session, so this launches the game if need be. Unlike the
    // fates, a tampering is not kept for later launches.
    launch();
    session().wire().tamper(std::move(tampering));
}

void Driver::drawFates(Fates fates) {
    m_fates = std::move(fates);
    if (m_session) m_session->wire().drawFates(m_fates);
}

void Driver::answerNext(const std::string& command, const std::string& replyJson) {
    tamper({.command = command, .reply = server::parseJsonText(replyJson, "the reply to " + command)});
}

void Driver::loseNextReply(const std::string& command) {
    tamper({.command = command, .fault = Fault::LoseReply});
}

void Driver::setTransferTimeout(std::chrono::milliseconds timeout) {
    // Reaches the current session's wire only; the driver does not hand it on to the next launch.
    session().wire().setTimeout(timeout);
}

server::LocalServer& Driver::localServer() {
    return m_stage->server;
}

std::string Driver::ensureRole(As who) {
    return localServer().ensureRole(realmOf(who), m_stage->platform.account(), m_stage->platform.token(),
                                    server::LocalServer::kDefaultRoleName,
                                    /*skipFirstSteps=*/who == As::Beginner);
}

void Driver::editRole(As who, const std::function<void(server::Command&)>& change) {
    localServer().editRole(ensureRole(who), change);
}

void Driver::tryOnRole(As who, const std::function<void(server::Command&)>& change) {
    localServer().tryOnRole(ensureRole(who), change);
}

Json::Value Driver::roleState() {
    // Asks for the role that the proxy holds, not for the one that m_lastLogin suggests.
    return localServer().roleState(net::HttpProxy::instance()->getRoleID());
}

const std::vector<std::string>& Driver::platformCalls() const {
    // The list belongs to the stage: it runs on through quit() and launch(), and the reference
    // ends with startOverFor().
    return m_stage->platform.calls;
}

void Driver::abandonLoginDialog(bool abandon) {
    m_stage->platform.abandonsLogin = abandon;
}

void Driver::expectProblem(const std::string& part) {
    m_stage->problems.allow(part, true);
}

void Driver::tolerateProblem(const std::string& part) {
    m_stage->problems.allow(part, false);
}

void Driver::reportProblems() {
    std::string all;
    for (const std::string& problem : m_stage->problems.takeNew()) {
        // With a listener each problem is passed on and nothing is thrown. Without one, all the
        // new ones go into a single `Failure`, one to a line, so that the second is not lost
        // behind the first.
        if (m_options.onProblem) {
            m_options.onProblem(problem);
        } else {
            all += (all.empty() ? "" : "\n") + problem;
        }
    }
    if (!all.empty()) fail(all);
}

Driver::Session& Driver::session() const {
    if (!m_session) throw Failure("the game has not been started");
    return *m_session;
}

void Driver::fail(const std::string& what) const {
    // Never returns, which lets lastRequest() go on to back() without a branch for the empty list.
    throw Failure(what + " (" + describeForms() + ")");
}

}  // namespace drive
