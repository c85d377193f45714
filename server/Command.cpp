#include "server/Command.h"

#include <algorithm>

#include "server/model/Document.h"

namespace server {
namespace {

/// The member of a role's state in which its events wait for the next reply.
constexpr const char* kWaitingEvents = "waitingEvents";
/// The events that others leave for a role who is away, such as gifts, which the next login sends again: each
/// takes at most some 150 bytes, so that they stay within 8 KiB of a record.
constexpr Json::ArrayIndex kMostEventsWaiting = 50;

bool isTaskEvent(const Json::Value& event) {
    return event["eType"] == SVREVT_TASK_ADDED || event["eType"] == SVREVT_TASK_PROGRESS;
}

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

void Command::leaveFor(Role& role, SVREVT_TYPE type, Json::Value members) {
    pushTo(role, type, std::move(members));
    keepLast(role.state[kWaitingEvents], kMostEventsWaiting);
}

Json::Value Command::finish() {
    Json::Value events;
    m_role.state.removeMember(kWaitingEvents, &events);
    // The client announces either task changes or new reports for one reply, so the reports wait for the
    // next.
    const bool changesTasks = std::any_of(events.begin(), events.end(), isTaskEvent);
    for (Json::Value& event : events) {
        const bool waits = changesTasks && event["eType"] == SVREVT_REPORT;
        (waits ? m_role.state[kWaitingEvents] : m_reply["svrEvtLst"]).append(std::move(event));
    }
    m_reply["ackMsgFlag"] = protocol::ACK_OK;
    return std::move(m_reply);
}

}  // namespace server
