// One request on its way: made and answered on the main thread, and performed in between by the worker.
#pragma once

#include <json/forwards.h>

#include <string>

#include "Classes/network/Transport.h"
#include "engine/base/Callback.h"

namespace net {

/// Takes (ok, reply, user data). It is skipped when its object has died since the request was sent.
using ReplyCallback = engine::Callback<bool, Json::Value&, void*>;

/// A task belongs to one thread at a time, and changes hands only through the pools of `RequestQueue`.
class HttpTask {
public:
    HttpTask(std::string url, ReplyCallback callback, void* userData);
    virtual ~HttpTask() = default;

    const std::string& url() const { return m_url; }

    /// Worker thread: performs the transfer. After a failure the body is the error text.
    bool perform(Transport& transport, const std::stop_token& stop);

    /// An aborted task is neither performed nor delivered. Its sender's callback is handed back, so that the
    /// main thread can tell the sender that the request failed.
    ReplyCallback abort();
    void* userData() const { return m_userData; }
    bool isAborted() const { return m_aborted; }
    bool isFor(const engine::Trackable* target) const { return m_callback.belongsTo(target); }

    /// Handles the reply and calls the requester. False when the server wants the request repeated.
    bool callback();
    /// Tells the requester that the request failed, once the player has given it up.
    void errorCallback();

    /// An error box that, outside the start screen, sends the player back to it. A code other than 0 stands
    /// in its message for "*tag1*", as the text does.
    static void showExceptionBox(const std::string& messageId, int code = 0);
    static void showExceptionBox(const std::string& messageId, const std::string& text);
    static void onConfirmClick();

protected:
    virtual TransferError operate(Transport& transport, const std::stop_token& stop) = 0;

    std::string m_body;
    /// The reply was longer than the game can take, and its transfer was stopped.
    bool m_cutOff = false;

private:
    bool handleReply(Json::Value& reply);
    void deliver(bool ok, Json::Value& reply);

    std::string m_url;
    ReplyCallback m_callback;
    void* m_userData;
    bool m_aborted = false;
};

/// Receives the reply into the body. Every login and game request is one of these.
///
/// A reply longer than any that the game can unpack is cut off as it arrives and counts as received, with
/// an empty body, so that it is refused as unreadable rather than offered for a retry.
class TRequestData : public HttpTask {
public:
    using HttpTask::HttpTask;

private:
    TransferError operate(Transport& transport, const std::stop_token& stop) override;
};

/// Receives the reply into a file. It fails without a path.
class TDownloadFile : public HttpTask {
public:
    TDownloadFile(std::string url, ReplyCallback callback, void* userData, std::string path = {})
        : HttpTask(std::move(url), std::move(callback), userData), m_path(std::move(path)) {}

private:
    TransferError operate(Transport& transport, const std::stop_token& stop) override;

    std::string m_path;
};

}  // namespace net
