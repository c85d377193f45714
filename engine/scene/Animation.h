// A series of sprite frames shown at a fixed pace, and the cache that keeps animations by name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Object {
public:
    explicit Animation(float frameDelay = 0) : m_frameDelay(frameDelay) {}

    void addFrame(SpriteFrame* frame) { m_frames.emplace_back(frame); }
    const std::vector<Ptr<SpriteFrame>>& getFrames() const { return m_frames; }

    void setFrameDelay(float seconds) { m_frameDelay = seconds; }
    float getFrameDelay() const { return m_frameDelay; }
    float getDuration() const { return m_frameDelay * static_cast<float>(m_frames.size()); }

private:
    std::vector<Ptr<SpriteFrame>> m_frames;
    float m_frameDelay;
};

class AnimationCache {
public:
    static AnimationCache& instance();

    // Replaces an earlier animation of that name.
    void add(const std::string& name, Animation* animation) { m_animations[name] = animation; }
    void remove(const std::string& name) { m_animations.erase(name); }
    // Null for an unknown name.
    Animation* find(const std::string& name) const;
    void clear() { m_animations.clear(); }

private:
    std::unordered_map<std::string, Ptr<Animation>> m_animations;
};

}  // namespace engine
