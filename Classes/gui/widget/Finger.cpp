/*
 * Places the tutorial's hand by its fingertip and keeps it bouncing. A direction picks a row of
 * kPoses, which init turns into rotation, mirroring, anchor and a first bounce; setFingerPosition
 * later moves a straight hand to its target and gives it a new bounce. The Bounce action calls
 * bounceTo with an offset from the resting place, and m_offset remembers the share of it already
 * in the position. Meanwhile followCover, run by the scheduler, hides the hand while its holder is
 * covered.
 */
#include "Classes/gui/widget/Finger.h"

#include <array>

#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/widget/Drawn.h"
#include "engine/action/CopyableAction.h"

namespace gui {
namespace {

constexpr float kBounce = 60;
/// In window widths.
constexpr float kTapDepth = 0.03f;
// Each part of a slanted bounce, about 42.4, so that its length is 60 like that of a straight one.
constexpr float kSlant = kBounce / std::numbers::sqrt2_v<float>;
constexpr float kBounceSeconds = 0.5f;

struct Pose {
    float rotation;  // of a picture that points to the right
    Vec2 bounce;
    std::optional<Vec2> touches;  // the point of the target's box, in fractions of its size
};

// Indexed by FINGER_DIRECTION, so the rows have to keep the enum's order. The slanted rows have no
// touching point, which is how setFingerPosition knows to leave them alone.
constexpr Pose kPoses[] = {
    {45, {-kSlant, kSlant}, {}},   {0, {-kBounce, 0}, kLeft},     {-45, {-kSlant, -kSlant}, {}},
    {-90, {0, -kBounce}, kBottom}, {-135, {kSlant, -kSlant}, {}}, {0, {kBounce, 0}, kRight},
    {-225, {kSlant, kSlant}, {}},  {-270, {0, -kBounce}, kTop},
};

/// A hand's bounce by `swing` and back, evenly, once in its time.
class Bounce : public engine::CopyableAction<Bounce> {
public:
    Bounce(float seconds, Vec2 swing) : CopyableAction(seconds), m_swing(swing) {}

    void update(float progress) override {
        // Rises and falls in straight lines: progress 0.25 gives half the swing, 0.5 the whole,
        // 0.75 half again and 1 none. The cast is unchecked, so this action may run on a Finger
        // alone.
        static_cast<Finger*>(getTarget())->bounceTo(m_swing * (1 - std::abs(1 - 2 * progress)));
    }

private:
    Vec2 m_swing;
};

}  // namespace

Rect hullOf(const Rect& one, const Rect& other) {
    const Vec2 low{std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY())};
    const Vec2 high{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {low, Size{high.x - low.x, high.y - low.y}};
}

Rect sweptThrough(const engine::Node& pointer, std::span<const Vec2> places) {
    const Rect box = pointer.worldBox();
    const engine::Node* parent = pointer.getParent();
    const auto inWorld = [parent](Vec2 point) { return parent ? parent->convertToWorldSpace(point) : point; };
    const Vec2 now = inWorld(pointer.getPosition());
    // Shifts the present box by the way from where the pointer stands now to `place`, so the
    // result does not depend on the moment within a bounce.
    const auto standingAt = [&](Vec2 place) { return Rect{box.origin + (inWorld(place) - now), box.size}; };
    if (places.empty()) return box;
    Rect all = standingAt(places.front());
    for (const Vec2 place : places) all = hullOf(all, standingAt(place));
    return all;
}

Vec2 tapInto(const Rect& target, Vec2 inwards) {
    // The target's extent along the tap: its width for a level one, its height for an upright one.
    // In a window 1000 wide the tap is 30 deep, but a target 40 high limits it to 20.
    const float depth = std::abs(inwards.x) * target.size.width + std::abs(inwards.y) * target.size.height;
    return inwards * std::min(kTapDepth * winSize().width, depth * 0.5f);
}

Aim aimOf(const engine::Sprite& hand) {
    const bool mirrored = hand.isFlipX();
    const Vec2 tip = hand.getContentSize().at(fingertipAnchor(mirrored).x, fingertipAnchor(mirrored).y);
    const Vec2 from = hand.convertToWorldSpace(tip);
    // Converts a second point one unit ahead of the tip, so the difference carries the hand's
    // rotation and its parents' transforms. A hand scaled to nothing gives length 0 and a zero
    // direction instead of a division by zero.
    const Vec2 ahead = hand.convertToWorldSpace(tip + Vec2{mirrored ? -1.0f : 1.0f, 0}) - from;
    const float length = ahead.length();
    return {from, length > 0 ? ahead / length : Vec2{}};
}

Finger::Finger(Root* root, FINGER_DIRECTION direction)
    : Image(root, utils::getPicture("quest_hand.png")), m_direction(direction) {}

bool Finger::init() {
    Image::init();
    const Pose& pose = kPoses[m_direction];
    setRotation(pose.rotation);
    setFlipX(m_direction == FINGER_RIGHT);
    // Comes after setFlipX, since the fingertip's anchor depends on the mirroring.
    setAnchorPoint(fingertipAnchor(isFlipX()));
    bounceBy(pose.bounce);
    waitWhileCovered(true);
    return true;
}

void Finger::waitWhileCovered(bool waits) {
    if (waits) return schedule(&Finger::followCover);
    unschedule(&Finger::followCover);
    // Brings back a hand that the wait itself had hidden; one hidden by somebody else stays
    // hidden.
    if (std::exchange(m_waiting, false)) setVisible(true);
}

void Finger::followCover(float) {
    if (!tutorial::isHolderUncovered(*this)) {
        // m_waiting is set just when a visible hand is hidden here, so a hand that was already
        // hidden is not shown by the branch below.
        if (isVisible()) setVisible(false), m_waiting = true;
    } else if (std::exchange(m_waiting, false)) {
        setVisible(true);
    }
}

void Finger::setFingerPosition(const engine::Node* parent, const Widget* target) {
    const std::optional<Vec2> touches = kPoses[m_direction].touches;
    if (!touches) return;
    const Rect box = target->boundingBoxToScene();
    // From the touched edge to the middle of the box. For a box 100 by 60 touched at its left this
    // is (50, 0), so the tip may rest at most 25 deep.
    const Vec2 inwards = box.size.at(0.5f, 0.5f) - box.size.at(touches->x, touches->y);
    const Vec2 way = inwards / inwards.length();
    // On what the target shows, not on the empty margin of its picture.
    const Vec2 edge = box.origin + box.size.at(touches->x, touches->y) +
                      way * restingDepth(*target, box.origin + box.size.at(touches->x, touches->y), way,
                                         inwards.length() / 2);
    const Vec2 point = parent->convertToNodeSpace(edge);
    // As large as the hand over the target's board, whatever holds it.
    const auto* holder = dynamic_cast<const Widget*>(parent);
    // Divides out the parent's scale, which the hand inherits: a target at 0.8 under a holder at
    // 0.5 gives 1.6, which shows as 0.8.
    const float holderScale = holder && holder->scaleYToScene() != 0 ? holder->scaleYToScene() : 1;
    place(this, at(point).scaled(target->scaleYToScene() / holderScale));
    // Has to follow place, as bounceBy takes the present position as the resting one. The swing is
    // the difference of two converted points, which puts it in the parent's coordinates.
    bounceBy(parent->convertToNodeSpace(edge + tapInto(box, way)) - point);
}

// From where it stands now.
void Finger::bounceBy(Vec2 swing) {
    // Stops every action on the hand, not just the old bounce.
    stopAllActions();
    m_swing = swing;
    // Makes the present position the resting place, even if the old bounce was halfway out.
    m_offset = {};
    runAction(act::repeatForever(engine::create<Bounce>(2 * kBounceSeconds, swing)));
}

void Finger::bounceTo(Vec2 offset) {
    // Takes the old offset out as it puts the new one in: at 100 with an old offset of 10, a new
    // one of 25 leads to 115. A placement in between is therefore kept.
    setPosition(getPosition() + offset - std::exchange(m_offset, offset));
}

Rect Finger::sweptBox() const {
    if (!isShown()) return {};
    // The two ends are enough, because the bounce runs straight between them.
    const Vec2 rest = getPosition() - m_offset;
    return sweptThrough(*this, std::array{rest, rest + m_swing});
}

}  // namespace gui
