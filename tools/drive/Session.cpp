/*
 * Launches the game with a recording wire in its request queue, then counts the requests in flight
 * and collects the messages shown by listening to the game's events, until the destructor shuts
 * the game down.
 */
#include "tools/drive/Session.h"

#include "Classes/GBEvent.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/RequestQueue.h"
#include "Classes/platform/GameEntry.h"

namespace drive {

Driver::Session::Session(const DriverOptions& options, Problems& problems) {
    game::onSurfaceCreated(options.width, options.height);

    auto wire = std::make_unique<Wire>(
        problems, WireMemory{.requests = options.requestsKept, .replies = options.repliesKept});
    m_wire = wire.get();
    // The queue owns the wire from here on, so its address had to be taken before the move.
    net::HttpProxy::instance()->queue().takeOver(std::move(wire));

    listen(GBE_REQUEST_STARTED, [this] { ++m_requestsOut; });
    listen(GBE_REQUEST_RETURNED, [this] { m_requestsOut = std::max(0, m_requestsOut - 1); });
    for (const GBEVENT_ID id :
         {GBE_SHOW_MESSAGE_BOX, GBE_SHOW_CHARGE_MESSAGE_BOX, GBE_SHOW_TOAST, GBE_SHOW_TIP}) {
        listen(id, &Session::noteMessage);
    }
}

Driver::Session::~Session() {
    expire();
    messages.clear();
    game::shutdown();
}

void Driver::Session::carryRequests(double seconds) {
    net::RequestQueue& queue = net::HttpProxy::instance()->queue();
    m_delayed = false;
    for (const std::string& url : queue.pendingUrls()) {
        m_delayed = !m_wire->mayLeave(url, seconds);
        // The first request held back ends the pass, so those behind it keep their place in the
        // order.
        if (m_delayed) return;
        queue.performNext();
    }
}

}  // namespace drive
