// The tutorial's hand, which bounces beside what the player is to touch.
#pragma once

#include <span>

#include "Classes/gui/PointsTheWay.h"
#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

/// Where the hand sits, seen from its target.
enum FINGER_DIRECTION : int {
    FINGER_TOP_LEFT = 0,
    FINGER_LEFT = 1,
    FINGER_BOTTOM_LEFT = 2,
    FINGER_BOTTOM = 3,
    FINGER_BOTTOM_RIGHT = 4,
    FINGER_RIGHT = 5,
    FINGER_TOP_RIGHT = 6,
    FINGER_TOP = 7,
};

/// Where the fingertip lies in the hand's picture, which points to the right: in fractions of the picture
/// from its bottom left (content/shared/interface.art draws it). A mirrored hand points to the left.
inline constexpr engine::Vec2 kFingertip{0.917f, 0.577f};

/// The part of the hand's picture that the hand draws, clear of the picture's empty edges: in fractions of
/// the picture from its bottom left.
inline constexpr engine::Rect kHandDrawn{0.071f, 0.071f, 0.870f, 0.787f};
/// The two parts of what it draws, in the same fractions: the fist with its thumb and cuff, and the finger
/// that stretches from it to the tip.
inline constexpr engine::Rect kHandFist{0.071f, 0.071f, 0.655f, 0.787f};
inline constexpr engine::Rect kHandFinger{0.655f, 0.452f, 0.286f, 0.202f};

/// The anchor that stands a hand, mirrored or not, with its fingertip at its place, whatever its turn.
constexpr engine::Vec2 fingertipAnchor(bool mirrored) {
    return {mirrored ? 1 - kFingertip.x : kFingertip.x, kFingertip.y};
}

/// Where a hand's fingertip stands in the window, and the way that it points there, of length 1.
struct Aim {
    engine::Vec2 tip;
    engine::Vec2 towards;
};
Aim aimOf(const engine::Sprite& hand);

/// How a hand whose fingertip touches `target` from outside taps into it along `inwards` (of length 1): a
/// short way, and never deeper than half the target, so that the fingertip stays on the target's edge and on
/// nothing else. Every tutorial hand bounces by this move and back.
engine::Vec2 tapInto(const engine::Rect& target, engine::Vec2 inwards);

/// The least rectangle that holds both.
engine::Rect hullOf(const engine::Rect& one, const engine::Rect& other);

/// What `pointer` covers in the window standing at each of these places (in its parent's coordinates) and on
/// its way between them: the same box wherever along that way it stands now.
engine::Rect sweptThrough(const engine::Node& pointer, std::span<const engine::Vec2> places);

class Finger : public Image, public PointsTheWay {
public:
    Finger(Root* root, FINGER_DIRECTION direction);

    /// Anchored at its fingertip, so that a placement puts the fingertip there.
    bool init() override;

    /// Puts the fingertip at the target's edge, from where it taps into the target, and scales the hand as
    /// the target is scaled; `parent` is the hand's. A diagonal hand stays where it is.
    void setFingerPosition(const engine::Node* parent, const Widget* target);

    /// A hand waits, hidden, while a box, a story or an announcement over its form has the touches, for what
    /// it points at cannot be tapped until that has gone, and comes back then. A form that rules the hand's
    /// showing itself turns this off.
    void waitWhileCovered(bool waits);

    /// From where the hand rests to the far end of its tap, while it shows.
    engine::Rect sweptBox() const override;

    /// Stands the hand `offset` away from where it rests: its bounce, which moves it by this alone, so that
    /// a placement meanwhile moves where it rests.
    void bounceTo(engine::Vec2 offset);

    /// In place of its own bounce, bounces by `swing` (in its parent's coordinates) from where it stands now
    /// and back, as a hand posed beside its target by the lessons' rule does.
    void bounceBy(engine::Vec2 swing);

private:
    void followCover(float);

    FINGER_DIRECTION m_direction;
    bool m_waiting = false;
    engine::Vec2 m_swing;
    engine::Vec2 m_offset;  ///< from where it rests, along its bounce
};

}  // namespace gui
