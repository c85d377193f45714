// Loads frame animations from their XML files and hands out actions that play them.
#pragma once

#include <concepts>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tarsex/tarsex_gui/ainmate/AnimateSaxDelegator.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace engine {
class IntervalAction;
}

/// The actions are autoreleased.
class AnimationLoader : public vek::Singleton<AnimationLoader> {
public:
    /// Adds the file's sheets and animations to the engine's caches, unless this path is loaded already.
    void loadAnimations(const std::string& path);
    /// Removes them again, even a sheet that another file or a screen still uses.
    void freeAnimations(const std::string& path);
    /// How many times an animation file was parsed; one that is loaded again unchanged is not parsed again.
    static int filesParsed();

    /// Plays the animation once; null when there is none of that name.
    engine::IntervalAction* getAnimate(const std::string& name) const;
    /// The same, after flipping the sprite as the animation's file says.
    engine::IntervalAction* getSequence(const std::string& name) const;

    /// Expects at least two actions.
    static engine::IntervalAction* createSequence(const std::vector<engine::IntervalAction*>& actions);
    /// Null actions are left out.
    static engine::IntervalAction* createSequence(engine::IntervalAction* first,
                                                  engine::IntervalAction* second,
                                                  std::convertible_to<engine::IntervalAction*> auto... rest) {
        return createSequence({first, second, rest...});
    }

private:
    /// What one file brought.
    struct LoadedFile {
        std::vector<std::string> sheetPaths;
        std::set<std::string> animationNames;
    };

    std::map<std::string, Animate> m_animates;
    std::map<std::string, LoadedFile> m_files;
};
