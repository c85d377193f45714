/*
 * Builds signed request URLs from parameter maps, queues them as tasks for the worker, and hands
 * the outcomes back through dispatch, which the scheduler runs. Before signing, sendRequest stores
 * the command and raises the counter, since the game token is computed from those members. Failed
 * transfers, other than aborted ones and the tutorial's step, and replies that ask for a repeat
 * collect in a single retry offer; its box sends them again or gives them up. Callbacks may start
 * or abort requests themselves, so the shared lists are emptied before the callbacks run.
 */
#include "Classes/network/HttpProxy.h"

#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/network/CurlTransport.h"
#include "Classes/network/RequestQueue.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "engine/scene/Director.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace net {
namespace {

/// Marks the request that stores the tutorial's step, whose loss is not worth a box.
constexpr std::string_view kTutorialStepQuery = "key=newbieStep";

std::string loginServerOverride;
std::string serverKey;

protocol::TokenKeys readTokenKeys() {
    const auto keys = protocol::TokenKeys::fromSettings(ConfigDataCenter::instance()->initNet());
    if (!keys) Log::assertError("\"datas/net.json\" has no usable \"token\" settings.");
    return keys.value_or(protocol::TokenKeys{});
}

}  // namespace

std::string HttpProxy::GAMESERVER_URL;
std::string HttpProxy::LOGINSERVER_URL;
const std::string HttpProxy::DATA_SPLITTER = "&";

HttpProxy::HttpProxy()
    : m_tokenKeys(readTokenKeys()),
      m_queue(std::make_unique<RequestQueue>(std::make_unique<CurlTransport>())) {
    engine::Director::instance().scheduler().schedule({this, &HttpProxy::dispatch});
}

HttpProxy::~HttpProxy() = default;

void HttpProxy::overrideLoginServer(std::string url, std::string key) {
    loginServerOverride = std::move(url);
    serverKey = std::move(key);
}

void HttpProxy::run() {
    if (std::exchange(m_running, true)) return;
    if (m_queue->start()) initLoginNetServer();
}

void HttpProxy::stop() {
    m_running = false;
    m_queue->stop();
}

void HttpProxy::initLoginNetServer() {
    LOGINSERVER_URL = loginServerOverride.empty()
                          ? json::asString(ConfigDataCenter::instance()->initNet(), "url")
                          : loginServerOverride;
}

void HttpProxy::setUser(std::string roleId, std::string sessionId) {
    m_roleId = std::move(roleId);
    m_sessionId = std::move(sessionId);
}

int HttpProxy::sendUserRequest(ReplyCallback callback, ParamMap params, void* userData) {
    // Without a role or a session nothing is queued and the callback is never called. The result
    // is 0 here, as it is after a send.
    if (m_roleId.empty() || m_sessionId.empty()) {
        Log::assertError("user name is not set before sendUserRequest.");
        return 0;
    }
    params["rid"] = m_roleId;
    params["sessionID"] = m_sessionId;
    return sendRequest(REQUEST_GAME_SERVER, std::move(callback), std::move(params), userData);
}

int HttpProxy::sendRequest(RequestType kind, ReplyCallback callback, ParamMap params, void* userData) {
    m_lastKind = kind;
    m_lastCommand = params.contains("id") ? params["id"] : "";
    // Raised before the token is computed, which takes the same number: the second request after a
    // reset carries HttpID=2, and a game token made from its command, 2 and the session.
    params["HttpID"] = std::to_string(++m_counter);
    if (!serverKey.empty()) params[protocol::kServerKeyParam] = serverKey;
    if (kind == REQUEST_GAME_SERVER) params["token"] = std::to_string(HttpRequetEncrypt());
    return sendQuery(kind, std::move(callback), protocol::buildQuery(params, DATA_SPLITTER), userData);
}

int HttpProxy::sendQuery(RequestType kind, ReplyCallback callback, const std::string& query, void* userData) {
    if (kind == REQUEST_DOWNLOAD) {
        enqueue(std::make_unique<TDownloadFile>("", std::move(callback), userData));
        return 0;
    }
    std::string url = (kind == REQUEST_GAME_SERVER ? GAMESERVER_URL : LOGINSERVER_URL) + query;
    // The login token is computed over the whole URL with its query, server key included, so it
    // has to be appended last. A game query is sent as it is: its token must be in it already.
    if (kind == REQUEST_LOGIN_SERVER) url += "&token=" + std::to_string(HttpLoginEncrypt(url));
    enqueue(std::make_unique<TRequestData>(std::move(url), std::move(callback), userData));
    return 0;
}

int HttpProxy::HttpRequetEncrypt() const {
    std::optional<int> session;
    if (!m_sessionId.empty()) session = vek::VekCString::string2Int(m_sessionId.c_str());
    return protocol::gameToken(m_tokenKeys, m_lastCommand, m_counter, session);
}

void HttpProxy::enqueue(std::unique_ptr<HttpTask> task) {
    // A retry passes here too, so each trip through the queue has its own started event, matched
    // by a returned event in the dispatch methods or in abortRequest.
    GBEvent::instance()->fire(GBE_REQUEST_STARTED);
    m_queue->push(std::move(task));
}

void HttpProxy::abortRequest(const engine::Trackable* target) {
    gui::showMessageBox("Request aobrted..");
    keepNewestBox();
    for (RequestQueue::Aborted& aborted : m_queue->abort(target)) {
        // The worker drops a task that has not been performed; one already back is dropped by dispatch.
        if (aborted.wasPending) GBEvent::instance()->fire(GBE_REQUEST_RETURNED);
        m_aborted.push_back(std::move(aborted));
    }
}

void HttpProxy::dispatch(float) {
    // Giving up comes first, so that the senders of a box that went away between frames are told
    // before offerRetry can fold their tasks into a new offer.
    giveUpUnanswered();
    dispatchDone();
    dispatchFailed();
}

void HttpProxy::giveUpUnanswered() {
    // The list is detached first: a callback that aborts more requests appends to a fresh
    // m_aborted, and those are heard at the next dispatch.
    for (RequestQueue::Aborted& aborted : std::exchange(m_aborted, {})) {
        Json::Value none;
        aborted.callback(false, none, aborted.userData);
    }
    if (!m_retryOffer.tasks || m_retryOffer.box) return;
    // An answered offer gets here with its vector already emptied, so nobody is told twice.
    // Emptying it here likewise leaves a late click on a copied handler nothing to act on.
    const std::vector<std::unique_ptr<HttpTask>> givenUp = std::exchange(*m_retryOffer.tasks, {});
    m_retryOffer = {};
    for (const std::unique_ptr<HttpTask>& task : givenUp) task->errorCallback();
}

void HttpProxy::dispatchDone() {
    auto task = m_queue->popDone();
    if (!task) return;
    GBEvent::instance()->fire(GBE_REQUEST_RETURNED);
    if (!task->callback()) offerRetry(std::move(task));
}

void HttpProxy::dispatchFailed() {
    auto task = m_queue->popFailed();
    if (!task) return;
    GBEvent::instance()->fire(GBE_REQUEST_RETURNED);
    if (task->isAborted()) return;
    // Its loss asks nothing of the player and closes no box; its sender hears of it, to save it again.
    if (task->url().find(kTutorialStepQuery) != std::string::npos) return task->errorCallback();
    // The sender hears nothing yet: the retry may still succeed.
    offerRetry(std::move(task));
}

void HttpProxy::offerRetry(std::unique_ptr<HttpTask> task) {
    // A bad line fails several requests at once. One box asks for all of them, so that none is given up
    // unheard because another's box took the place of its own, and Yes sends them again in their order.
    const auto held = std::make_shared<std::vector<std::unique_ptr<HttpTask>>>();
    // Taking the tasks out leaves the older handler's vector empty, so the old box can no longer
    // decide about them when closeDialogs takes it down. If A's box is open when B fails, the old
    // vector goes from [A] to empty, the new one becomes [A, B], and Yes sends A and then B.
    if (m_retryOffer.tasks) *held = std::exchange(*m_retryOffer.tasks, {});
    held->push_back(std::move(task));
    closeDialogs();
    const auto onAnswer = [this, held](MBCLICK_TYPE button) {
        if (!held->empty()) onNetWorkFailedConfirm(button, *held);
    };
    gui::showMessageBoxID("internet01", AlertHandler(this, onAnswer), MT_YESNO);
    m_retryOffer = {keepNewestBox(), held};
    GBEvent::instance()->fire(GBE_RETRY_OFFERED);
}

void HttpProxy::onNetWorkFailedConfirm(MBCLICK_TYPE button, std::vector<std::unique_ptr<HttpTask>>& tasks) {
    if (button == MBCLICK_YES) {
        // The same tasks go back with their URLs unchanged, so a retry repeats its HttpID and
        // token.
        for (std::unique_ptr<HttpTask>& task : std::exchange(tasks, {})) enqueue(std::move(task));
        return;
    }
    // Any other button leaves the tasks held, and giveUpUnanswered fails them once the box is
    // gone.
    if (button != MBCLICK_NO) return;

    // Told while their screens are still there, which the way back to the start screen takes down.
    std::vector<std::unique_ptr<HttpTask>> declined = std::exchange(tasks, {});
    for (const std::unique_ptr<HttpTask>& task : declined) task->errorCallback();
    if (m_lastKind != REQUEST_LOGIN_SERVER && Keltra::instance()->getCurrentStatus() != GBS_LOGO) {
        gui::Desktop::instance()->removeSceneForms(false);
        gui::Desktop::instance()->popReleaseRoot();
        EntityMgr::instance()->clearPlayer();
        Keltra::instance()->changeStatus(GBS_LOGO);
    }
    declined.clear();
    // Numbering starts over, so the next sendRequest carries HttpID=1.
    m_counter = 0;
}

void HttpProxy::closeDialogs() {
    AlertDialogManager::instance()->clear();
    AlertDialogManager::instance()->free();
}

DialogBase* HttpProxy::keepNewestBox() {
    DialogBase* box = AlertDialogManager::instance()->newest();
    if (box) box->outlastsScreen = true;
    return box;
}

}  // namespace net
