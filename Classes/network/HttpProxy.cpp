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
    GBEvent::instance()->fire(GBE_REQUEST_STARTED);
    m_queue->push(std::move(task));
}

void HttpProxy::abortRequest(const engine::Trackable* target) {
    GBEvent::instance()->fire(GBE_REQUEST_RETURNED);
    gui::showMessageBox("Request aobrted..");
    m_queue->abort(target);
}

void HttpProxy::dispatch(float) {
    dispatchDone();
    dispatchFailed();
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
    closeDialogs();
    if (task->url().find(kTutorialStepQuery) != std::string::npos) return;

    const HeldTask held = offerRetry(std::move(task));
    if (*held) (*held)->errorCallback();
}

HttpProxy::HeldTask HttpProxy::offerRetry(std::unique_ptr<HttpTask> task) {
    const auto held = std::make_shared<std::unique_ptr<HttpTask>>(std::move(task));
    const auto onAnswer = [this, held](MBCLICK_TYPE button) {
        if (*held) onNetWorkFailedConfirm(button, *held);
    };
    gui::showMessageBoxID("internet01", AlertHandler(this, onAnswer), MT_YESNO);
    return held;
}

void HttpProxy::onNetWorkFailedConfirm(MBCLICK_TYPE button, std::unique_ptr<HttpTask>& task) {
    if (button == MBCLICK_YES) return enqueue(std::move(task));
    if (button != MBCLICK_NO) return;

    if (m_lastKind != REQUEST_LOGIN_SERVER && Keltra::instance()->getCurrentStatus() != GBS_LOGO) {
        gui::Desktop::instance()->removeSceneForms(false);
        gui::Desktop::instance()->popReleaseRoot();
        EntityMgr::instance()->clearPlayer();
        Keltra::instance()->changeStatus(GBS_LOGO);
    }
    task.reset();
    m_counter = 0;
}

void HttpProxy::closeDialogs() {
    AlertDialogManager::instance()->clear();
    AlertDialogManager::instance()->free();
}

}  // namespace net
