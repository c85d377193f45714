// What the main thread does with a task that has come back.
#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/PushedEvents.h"
#include "Classes/network/Reply.h"
#include "protocol/BlockCodec.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_utils/Log.h"

namespace net {
namespace {

constexpr char kUnreadableReply[] = "Server returns error datas!";

/// The server may have carried out the request, so what the screens show can no longer be trusted: in the
/// game the box sends the player back to the start screen, as the server's own errors do.
void showUnreadableReplyBox() {
    HttpProxy::closeDialogs();
    if (Keltra::instance()->getCurrentStatus() == GBS_LOGO) {
        gui::showMessageBox(kUnreadableReply);
    } else {
        gui::showMessageBox(kUnreadableReply, AlertHandler(HttpProxy::instance(), HttpTask::onConfirmClick),
                            MT_YES, false);
    }
    HttpProxy::keepNewestBox();
}

}  // namespace

bool HttpTask::callback() {
    if (m_aborted) return true;
    if (m_cutOff)
        Log::warning("a reply was cut off after %d bytes", static_cast<int>(protocol::kMaxReplyBlockSize));
    try {
        const StrictReads strict;
        if (auto reply = decodeReply(m_body)) return handleReply(*reply);
    } catch (const BadReply& error) {
        Log::warning("%s", error.what());
    } catch (const Json::Exception& error) {
        Log::warning("a reply has the wrong shape: %s", error.what());
    }
    showUnreadableReplyBox();
    return true;
}

bool HttpTask::handleReply(Json::Value& reply) {
    const int code = json::asInt(reply, "ackMsgFlag");
    if (code == protocol::ACK_OK) {
        applyPushedEvents(json::at(reply, "svrEvtLst"));
        deliver(true, reply);
        return true;
    }

    HttpProxy::closeDialogs();
    switch (code) {
        case protocol::ACK_RETRY: Log::info("server return 13...."); return false;
        case protocol::ACK_STORAGE_FAULT:
            // Asking again would fail again, so the player learns which file it is instead.
            showExceptionBox("internet05", json::asString(reply, "file"));
            deliver(false, reply);
            return true;
        case protocol::ACK_BAD_SESSION:
        case protocol::ACK_WRONG_ROLE:
            showExceptionBox(code == protocol::ACK_BAD_SESSION ? "internet02" : "internet04");
            LogoMgr::instance()->forgetPlatformLogin();
            deliver(false, reply);
            return true;
        default:
            // A refusal: the sender hears of it too, to undo what it began while waiting.
            showExceptionBox("internet03", code);
            deliver(false, reply);
            return true;
    }
}

void HttpTask::deliver(bool ok, Json::Value& reply) {
    GBEvent::instance()->fire(GBE_REPLY_RECEIVED, reply);
    m_callback(ok, reply, m_userData);
}

void HttpTask::errorCallback() {
    Json::Value error;
    json::parse(m_body, error);
    m_callback(false, error, m_userData);
}

namespace {

void showErrorBox(const std::string& messageId, const FontStyleMap& styles) {
    if (Keltra::instance()->getCurrentStatus() == GBS_LOGO) {
        gui::showMessageBoxID(messageId, styles);
    } else {
        // The task is gone by the time of the click, and the box goes with the scene that the click replaces.
        gui::showMessageBoxID(messageId, styles,
                              AlertHandler(HttpProxy::instance(), HttpTask::onConfirmClick), MT_YES, false);
    }
    HttpProxy::keepNewestBox();
}

}  // namespace

void HttpTask::showExceptionBox(const std::string& messageId, int code) {
    FontStyleMap styles;
    if (code != protocol::ACK_OK) styles["*tag1*"] = {std::to_string(code), "green_1"};
    showErrorBox(messageId, styles);
}

void HttpTask::showExceptionBox(const std::string& messageId, const std::string& text) {
    showErrorBox(messageId, {{"*tag1*", {text, "green_1"}}});
}

void HttpTask::onConfirmClick() {
    EntityMgr::instance()->clearPlayer();
    gui::Desktop::instance()->removeSceneForms(false);
    gui::Desktop::instance()->popReleaseRoot();
    Keltra::instance()->changeStatus(GBS_LOGO);
}

}  // namespace net
