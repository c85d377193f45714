// The friend chat and the world channel.
#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "engine/base/Clock.h"

namespace {

// Used twice: as the local limit between two world messages, and as the upper bound for the wait
// that the server reports in "restSec".
constexpr int kWorldMsgIntervalSeconds = 60;

}  // namespace

void Player::requipCommunicate() {
    sendCommand(this, &Player::onRequipCommunicate, "communicate");
}

void Player::sendMsg(const std::string& friendRid, const std::string& sentence, engine::Callback<> ended) {
    // `ended` runs after a failure too, and after a success only once the reply has been taken in,
    // so a caller can wait for it in both cases.
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    if (ok) onMsgSent(reply);
                    ended();
                }),
                "chat", {{"friendRid", friendRid}, {"sentence", sentence}});
}

void Player::onMsgSent(const Json::Value& reply) {
    // The shared handler goes first, so lines that came with the reply are stored before
    // GBE_CHAT_SENT fires. A reply with "restSec" means the message has to wait, so it does not
    // count as sent.
    onRequipCommunicate(reply);
    if (!json::has(reply, "restSec")) GBEvent::instance()->fire(GBE_CHAT_SENT);
}

void Player::sendWorldMsg(const std::string& sentence) {
    const std::time_t now = engine::Clock::wallSeconds();
    // Zero means that no message has been dated yet. With the last one at 1000, a try at 1059 is
    // turned down (59 < 60) and one at 1060 goes out.
    if (m_lastWorldMsgTime != 0 && now - m_lastWorldMsgTime < kWorldMsgIntervalSeconds) {
        return gui::showTipID("chat1");
    }
    // Dated before the reply arrives, so a second tap while the request is under way is already
    // held back.
    m_lastWorldMsgTime = now;
    sendCommand(this, &Player::onRequipCommunicate, "world", {{"sentence", sentence}});
}

void Player::onRequipCommunicate(const Json::Value& reply) {
    if (json::has(reply, "restSec")) {
        // Date the last message so that the wait ends here when it ends on the server.
        const int wait = std::clamp(json::asInt(reply, "restSec"), 0, kWorldMsgIntervalSeconds);
        // With 20 seconds left the date becomes now - 40, and `sendWorldMsg` lets the next message
        // through 20 seconds from now. A wait of 0 gives now - 60, which opens it at once.
        m_lastWorldMsgTime = engine::Clock::wallSeconds() + wait - kWorldMsgIntervalSeconds;
        return gui::showTipID("chat1");
    }

    if (json::has(reply, "worldLst")) {
        receiveWorldMsgs(reply["worldLst"]);
        m_newWorldMsg = true;
    }
    if (json::has(reply, "chatMap")) {
        setFriendOnLine(json::asString(reply, "fID"), reply);
        receiveChatMsgs(reply["chatMap"]);
    }
    if (json::asInt(reply, "isFriendChange") != 0) {
        m_friendList->updateValue(reply);
        GBEvent::instance()->fire(GBE_FRIEND_LIST_CHANGED);
    }
    GBEvent::instance()->fire(GBE_CHAT_MESSAGES);
}

void Player::addWorldMsg(ChatWorldMsg message) {
    m_worldMsgs.push_back(std::move(message));
}

void Player::receiveWorldMsgs(const Json::Value& list) {
    for (const Json::Value& line : list) {
        addWorldMsg({json::asString(line, "name"), json::asString(line, "sentence")});
        m_newWorldMsg = true;
    }
}

void Player::receiveChatMsgs(const Json::Value& chatMap) {
    // The map holds one array of lines per friend, keyed by the friend's rid, and each line goes
    // to the end of that friend's chat.
    for (const std::string& friendRid : records::memberNames(chatMap)) {
        for (const Json::Value& line : chatMap[friendRid]) {
            addMsg(friendRid, {.name = json::asString(line, "name"),
                               .font = "yellow_1",
                               .sentence = json::asString(line, "sentence"),
                               .sentenceFont = "",
                               .time = getTime(json::asDouble(line, "data")),
                               .unread = true});
            m_newChatMsg = true;
        }
    }
}

void Player::addMsg(const std::string& friendRid, ChatMsg message) {
    m_chatMsgs[friendRid].push_back(std::move(message));
}

void Player::insertMsg(const std::string& friendRid, std::size_t index, ChatMsg message) {
    std::vector<ChatMsg>& lines = m_chatMsgs[friendRid];
    // An index past the end is cut to the size, so index 10 in a chat of 3 lines appends. An
    // iterator beyond `end()` would be undefined behaviour.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(std::min(index, lines.size())),
                 std::move(message));
}

std::vector<ChatMsg> Player::getMsg(const std::string& friendRid) const {
    // Looked up with `find`, because `operator[]` would add an empty chat and is not available in
    // a const method. The caller gets a copy, which later messages do not change.
    const auto chat = m_chatMsgs.find(friendRid);
    return chat == m_chatMsgs.end() ? std::vector<ChatMsg>() : chat->second;
}

void Player::setMsgOld(const std::string& friendRid) {
    const auto chat = m_chatMsgs.find(friendRid);
    if (chat == m_chatMsgs.end()) return;
    for (ChatMsg& message : chat->second) message.unread = false;
}
