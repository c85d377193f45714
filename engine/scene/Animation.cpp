/*
 * Looks animations up by name in one cache shared by the whole process and never destroyed.
 */
#include "engine/scene/Animation.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
    static auto* cache = new AnimationCache;
    return *cache;
}

// The pointer is borrowed; the cache's own reference stays in the map.
Animation* AnimationCache::find(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.get();
}

}  // namespace engine
