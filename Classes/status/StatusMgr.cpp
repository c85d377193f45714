/*
 * Keeps one entry per status id and switches between them. A change announces itself, leaves the
 * old status, enters the new one and announces the result; m_current still holds the old id until
 * onEnter() has returned.
 */
#include "Classes/status/StatusMgr.h"

#include "Classes/GBEvent.h"
#include "tarsex/tarsex_utils/Log.h"

StatusMgr::StatusMgr() {
    // changeStatus() needs an entry to leave, even on the first change.
    addStatus(std::make_unique<BaseStatus>(GBS_NONE));
}

void StatusMgr::addStatus(BaseStatus* status) {
    // try_emplace keeps an existing entry, so the first status registered for an id stays. The
    // null owner means that the status is borrowed.
    m_statuses.try_emplace(status->getID(), Entry{status, nullptr});
}

void StatusMgr::addStatus(std::unique_ptr<BaseStatus> status) {
    BaseStatus* observed = status.get();
    m_statuses.try_emplace(observed->getID(), Entry{observed, std::move(status)});
}

void StatusMgr::removeStatus(const BaseStatus* status) {
    if (status) m_statuses.erase(status->getID());
}

void StatusMgr::changeStatus(GBStatusID id) {
    if (id == m_current) return;
    const StatusChange change{find(m_current), find(id)};
    if (!change.from || !change.to) {
        // Names the id whose lookup failed, the target if both did.
        Log::assertError("status %d is not registered.", change.to ? m_current : id);
        return;
    }
    GBEvent::instance()->fire(GBE_STATUS_WILL_CHANGE, change);
    change.from->onLeave(id);
    change.to->onEnter(m_current);
    m_current = id;
    GBEvent::instance()->fire(GBE_STATUS_CHANGED, change);
}

BaseStatus* StatusMgr::find(GBStatusID id) const {
    const auto entry = m_statuses.find(id);
    return entry == m_statuses.end() ? nullptr : entry->second.status.get();
}
