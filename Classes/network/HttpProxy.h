// The one door to the login and game servers: it signs and queues requests, and hands their replies back
// on the main thread.
//
//     net::HttpProxy::instance()->sendUserRequest(this, &RoleMgr::onDeleteRole, {{"id", "deleteRole"}});
#pragma once

#include <json/value.h>

#include <functional>
#include <memory>
#include <string>

#include "Classes/network/HttpTask.h"
#include "protocol/Codes.h"
#include "protocol/Query.h"
#include "protocol/Token.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace net {

class RequestQueue;

using protocol::ParamMap;

enum RequestType { REQUEST_LOGIN_SERVER = 0, REQUEST_GAME_SERVER = 1, REQUEST_DOWNLOAD = 2 };

/// A reply handler is a member function of its target, or a lambda, that takes (bool ok, Json::Value& reply),
/// optionally followed by the `void*` user data. It is skipped if the target has died meanwhile.
///
/// `ok` means that the server accepted the command, and that the events pushed with the reply have been
/// applied. After a failed transfer or a lost session it is false, and the player has already been told. For
/// other error codes and for unreadable replies the handler is not called.
class HttpProxy : public vek::Singleton<HttpProxy, engine::Object>, public BaseObject {
public:
    /// The prefixes to which a query is appended as it is.
    static std::string GAMESERVER_URL;
    static std::string LOGINSERVER_URL;
    static const std::string DATA_SPLITTER;

    HttpProxy();
    ~HttpProxy() override;

    /// Makes `run` use this login server in place of the one in "datas/net.json"; empty undoes that. A server
    /// that runs inside the game gives a key, which then goes with every request.
    static void overrideLoginServer(std::string url, std::string serverKey = {});

    /// Starts the worker, once. Until then requests wait.
    void run();
    /// Ends the worker and waits for it.
    void stop();

    /// Sends a game-server command for the logged-in role.
    template <class T, class Handler>
    int sendUserRequest(T* target, Handler handler, ParamMap params, void* userData = nullptr) {
        return sendUserRequest(bindReply(target, std::move(handler)), std::move(params), userData);
    }
    int sendUserRequest(ReplyCallback callback, ParamMap params, void* userData = nullptr);

    /// Adds the counter and the token, but no role or session.
    template <class T, class Handler>
    int sendRequest(RequestType kind, T* target, Handler handler, ParamMap params, void* userData = nullptr) {
        return sendRequest(kind, bindReply(target, std::move(handler)), std::move(params), userData);
    }
    int sendRequest(RequestType kind, ReplyCallback callback, ParamMap params, void* userData = nullptr);
    /// The same for a finished query string.
    int sendQuery(RequestType kind, ReplyCallback callback, const std::string& query,
                  void* userData = nullptr);

    /// Drops the queued requests of `target` and tells the player so.
    void abortRequest(const engine::Trackable* target);

    /// Whom `sendUserRequest` speaks for; set by the game-server login.
    void setUser(std::string roleId, std::string sessionId);
    const std::string& getRoleID() const { return m_roleId; }

    /// Runs every frame: delivers at most one reply, then at most one failure.
    void dispatch(float seconds = 0);

    /// The token of the game request that is being built, and that of a login URL.
    int HttpRequetEncrypt() const;
    int HttpLoginEncrypt(const std::string& url) const { return protocol::loginToken(m_tokenKeys, url); }
    static unsigned charToAscll(const std::string& text) { return protocol::byteSum(text); }

    /// Closes every queued dialog, so that an error box is the only one left.
    static void closeDialogs();

    RequestQueue& queue() { return *m_queue; }

private:
    template <class T, class Handler>
    static ReplyCallback bindReply(T* target, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return bindReply(target, std::bind_front(handler, target));
        } else if constexpr (std::is_invocable_v<Handler&, bool, Json::Value&>) {
            return {target, [handler](bool ok, Json::Value& reply, void*) mutable { handler(ok, reply); }};
        } else {
            return {target, std::move(handler)};
        }
    }

    /// A task that waits for the player's answer. The box shares it, so it goes when the box is closed
    /// unanswered.
    using HeldTask = std::shared_ptr<std::unique_ptr<HttpTask>>;

    void initLoginNetServer();
    void enqueue(std::unique_ptr<HttpTask> task);
    void dispatchDone();
    void dispatchFailed();
    HeldTask offerRetry(std::unique_ptr<HttpTask> task);
    void onNetWorkFailedConfirm(MBCLICK_TYPE button, std::unique_ptr<HttpTask>& task);

    bool m_running = false;
    std::string m_roleId;
    std::string m_sessionId;
    protocol::TokenKeys m_tokenKeys;
    RequestType m_lastKind = REQUEST_LOGIN_SERVER;
    std::string m_lastCommand;
    int m_counter = 0;
    std::unique_ptr<RequestQueue> m_queue;
};

}  // namespace net
