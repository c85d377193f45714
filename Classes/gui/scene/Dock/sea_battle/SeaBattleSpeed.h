// The pace of a sea battle, which follows the voyage's fast mode.
#pragma once

#include <string>

namespace engine {
class IntervalAction;
}

inline constexpr float kNormalSeaBattleSpeed = 0.8f;

/// The factor of the ships' and cannon balls' times. Each sea battle sets it.
inline float SEABATTLESPEED = kNormalSeaBattleSpeed;

/// Plays the animation once, `share` x SEABATTLESPEED times as long as its file says. Null for an unknown
/// one.
engine::IntervalAction* pacedAnimation(const std::string& name, float share = 1);
