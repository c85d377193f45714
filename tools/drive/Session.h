// One launch of the driven game, from its first frame to its shutdown.
#pragma once

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tools/drive/Driver.h"

namespace drive {

class Driver::Session : public BaseObject {
public:
    Session(const DriverOptions& options, Problems& problems);
    ~Session() override;

    /// Performs the pending requests on this thread, in place of the game's worker, so that a reply always
    /// arrives in the same frame.
    void carryRequests(double seconds);
    bool awaitsReply() const { return m_requestsOut > 0; }
    /// Whether a request is being held back on purpose.
    bool isDelayed() const { return m_delayed; }

    Wire& wire() const { return *m_wire; }

    std::vector<gui::GBEventMessageBoxArg> messages;
    std::size_t messagesExpected = 0;

private:
    void noteMessage(const gui::GBEventMessageBoxArg& message) { messages.push_back(message); }

    Wire* m_wire = nullptr;
    int m_requestsOut = 0;
    bool m_delayed = false;
};

}  // namespace drive
