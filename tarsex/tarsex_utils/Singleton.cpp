/*
 * Keeps the living singletons in the order in which they were registered, each with the function
 * that destroys it, and takes them down from the end of that list.
 */
#include "tarsex/tarsex_utils/Singleton.h"

#include <vector>

namespace vek {
namespace {

struct Registration {
    const void* instance;
    SingletonRegistry::Destroyer destroy;
};

/// Oldest first.
std::vector<Registration>& registrations() {
    static std::vector<Registration> list;
    return list;
}

}  // namespace

// Each destroyer has to unregister its own instance through remove, or this loop would not end.
void SingletonRegistry::destroyAll() {
    while (!registrations().empty()) registrations().back().destroy();
}

void SingletonRegistry::add(const void* instance, Destroyer destroyer) {
    registrations().push_back({instance, destroyer});
}

bool SingletonRegistry::remove(const void* instance) {
    return std::erase_if(registrations(),
                         [instance](const Registration& r) { return r.instance == instance; }) > 0;
}

}  // namespace vek
