// The one door to the login and game servers: it signs and queues requests, and hands their replies back
// on the main thread.
//
//     net::HttpProxy::instance()->sendUserRequest(this, &RoleMgr::onDeleteRole, {{"id", "deleteRole"}});
#pragma once

#include <json/value.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/network/HttpTask.h"
#include "Classes/network/RequestQueue.h"
#include "protocol/Codes.h"
#include "protocol/Query.h"
#include "protocol/Token.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

class DialogBase;

namespace net {

using protocol::ParamMap;

enum RequestType { REQUEST_LOGIN_SERVER = 0, REQUEST_GAME_SERVER = 1, REQUEST_DOWNLOAD = 2 };

/// A reply handler is a member function of its target, or a lambda, that takes (bool ok, Json::Value& reply),
/// optionally followed by the `void*` user data. It is skipped if the target has died meanwhile.
///
/// `ok` means that the server accepted the command, and that the events pushed with the reply have been
/// applied. After a lost session it is false, and the player has already been told. For other error codes and
/// for unreadable replies the handler is not called.
///
/// A request has one outcome. A failed transfer offers the player a retry first: a retry that succeeds is
/// delivered as any reply, and the handler hears `ok` false only once the player declines, or the box goes
/// unanswered. One box asks for every request that has failed meanwhile. An aborted request, and the
/// tutorial's step whose loss asks nothing, are heard as `ok` false too.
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

    /// Drops the queued requests of `target` and tells the player so. Their senders hear that they failed at
    /// the next dispatch.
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
    /// Lets the box just shown, which tells of a request, stand on the screen below when its own screen is
    /// popped: a screen that waited on the request may leave because of it. Returns the box.
    static DialogBase* keepNewestBox();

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

    /// The tasks that wait for the player's answer to the retry box, in the order in which they failed. Its
    /// handler shares them, and so do the copies of that handler that may outlive the box.
    using HeldTasks = std::shared_ptr<std::vector<std::unique_ptr<HttpTask>>>;
    /// A box that goes unanswered (an error box closes it, or its screen goes) gives its requests up.
    struct RetryOffer {
        engine::Watch<DialogBase> box;
        HeldTasks tasks;
    };

    void initLoginNetServer();
    void enqueue(std::unique_ptr<HttpTask> task);
    void dispatchDone();
    void dispatchFailed();
    /// Tells the senders of the requests whose box has gone unanswered, and of those aborted, that they
    /// failed. This runs at the next dispatch rather than from inside whatever took the box down.
    void giveUpUnanswered();
    void offerRetry(std::unique_ptr<HttpTask> task);
    void onNetWorkFailedConfirm(MBCLICK_TYPE button, std::vector<std::unique_ptr<HttpTask>>& tasks);

    bool m_running = false;
    std::string m_roleId;
    std::string m_sessionId;
    protocol::TokenKeys m_tokenKeys;
    RequestType m_lastKind = REQUEST_LOGIN_SERVER;
    std::string m_lastCommand;
    int m_counter = 0;
    std::unique_ptr<RequestQueue> m_queue;
    RetryOffer m_retryOffer;
    std::vector<RequestQueue::Aborted> m_aborted;
};

}  // namespace net
