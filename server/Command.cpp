#include "server/Command.h"

namespace server {
namespace {

/// The member of a role's state in which its events wait for the next reply.
constexpr const char* kWaitingEvents = "waitingEvents";

}  // namespace

void Command::push(const std::string& member, Json::Value value) {
    Json::Value members;
    members[member] = std::move(value);
    push(SVREVT_DATA, std::move(members));
}

void Command::pushTo(Role& role, SVREVT_TYPE type, Json::Value members) {
    if (role.isSeeded()) return;
    members["eType"] = type;
    role.state[kWaitingEvents].append(std::move(members));
}

Json::Value Command::finish() {
    Json::Value events;
    m_role.state.removeMember(kWaitingEvents, &events);
    for (Json::Value& event : events) m_reply["svrEvtLst"].append(std::move(event));
    m_reply["ackMsgFlag"] = protocol::ACK_OK;
    return std::move(m_reply);
}

}  // namespace server
