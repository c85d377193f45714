#include "server/model/Deeds.h"

#include <vector>

namespace server {
namespace {

/// Filled while the program starts, in no fixed order of files, so it is created on first use.
std::vector<DeedListener::Function>& listeners() {
    static std::vector<DeedListener::Function> registered;
    return registered;
}

}  // namespace

void reportDeed(Command& command, Deed deed, const std::string& target, int count) {
    const DeedReport report{deed, target, count};
    for (const auto listener : listeners()) listener(command, report);
}

DeedListener::DeedListener(Function listener) {
    listeners().push_back(listener);
}

}  // namespace server
