// Knows the game's states and switches between them.
#pragma once

#include <map>
#include <memory>

#include "Classes/status/BaseStatus.h"
#include "tarsex/tarsex_utils/Singleton.h"

class StatusMgr : public vek::Singleton<StatusMgr> {
public:
    /// Starts in GBS_NONE.
    StatusMgr();

    /// Registers a status under its id, unless that is taken. The first form only observes the status.
    void addStatus(BaseStatus* status);
    void addStatus(std::unique_ptr<BaseStatus> status);

    /// Forgets the status that is registered under this one's id, and destroys it if it was handed over.
    void removeStatus(const BaseStatus* status);

    GBStatusID getCurrentStatus() const { return m_current; }

    /// Fires GBE_STATUS_WILL_CHANGE, tells the old and the new status, makes the new one current and fires
    /// GBE_STATUS_CHANGED. Changing to the current status does nothing; an unregistered one is refused.
    void changeStatus(GBStatusID id);

private:
    struct Entry {
        engine::Watch<BaseStatus> status;
        std::unique_ptr<BaseStatus> owned;
    };

    BaseStatus* find(GBStatusID id) const;

    std::map<GBStatusID, Entry> m_statuses;
    GBStatusID m_current = GBS_NONE;
};
