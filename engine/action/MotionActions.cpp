// The actions that change a node's place, scale and rotation.
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/action/CopyableAction.h"
#include "engine/action/Tween.h"

namespace engine::act {

namespace {

constexpr float kFullTurn = 360;

struct Position {
    static Vec2 get(const Node& node) { return node.getPosition(); }
    static void set(Node& node, Vec2 position) { node.setPosition(position); }
};

// Treats both axes as one Vec2, so a single tween scales them together and each may have its own
// end value.
struct Scale {
    static Vec2 get(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void set(Node& node, Vec2 scale) {
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    }
};

struct Rotation {
    static float get(const Node& node) { return node.getRotation(); }
    static void set(Node& node, float degrees) { node.setRotation(degrees); }
};

struct RotationY {
    static float get(const Node& node) { return node.getRotationY(); }
    static void set(Node& node, float degrees) { node.setRotationY(degrees); }
};

class ScaleBy : public Tween<ScaleBy, Scale> {
public:
    ScaleBy(float seconds, float factor) : Tween(seconds), m_factor(factor) {}

    Span spanFrom(Vec2 scale) const { return {scale, scale * m_factor}; }
    // The inverse factor undoes the scaling: 3 grows to 6 with factor 2, and the reverse takes 6
    // times 0.5 back to 3.
    IntervalAction* reverse() const override { return scaleBy(getDuration(), 1 / m_factor); }

private:
    float m_factor;
};

class RotateTo : public Tween<RotateTo, Rotation> {
public:
    RotateTo(float seconds, float degrees) : Tween(seconds), m_degrees(degrees) {}

    Span spanFrom(float degrees) const {
        // std::remainder gives the signed turn of at most 180 degrees, so the start is restated by
        // whole turns to lie within half a turn of the goal. From 350 to 10 the difference of -340
        // becomes 20, and the tween runs from -10 to 10 instead of going back through 340 degrees.
        return {m_degrees - std::remainder(m_degrees - degrees, kFullTurn), m_degrees};
    }

private:
    float m_degrees;
};

class RotateBy : public Tween<RotateBy, Rotation> {
public:
    RotateBy(float seconds, float degrees) : Tween(seconds), m_degrees(degrees) {}

    Span spanFrom(float degrees) const { return {degrees, degrees + m_degrees}; }
    IntervalAction* reverse() const override { return rotateBy(getDuration(), -m_degrees); }

private:
    float m_degrees;
};

// A relative move, in a straight line or in hops.
class MoveBy : public CopyableAction<MoveBy> {
public:
    MoveBy(float seconds, Vec2 offset, float hopHeight, int hops)
        : CopyableAction(seconds), m_offset(offset), m_hopHeight(hopHeight), m_hops(hops) {}

    void start(Node* target) override {
        CopyableAction::start(target);
        // Both must begin equal to the node's position, or the first update would take the
        // difference for an outside movement.
        m_origin = m_leftAt = target->getPosition();
    }

    void update(float progress) override {
        Node& node = *getTarget();
        // Whatever else moved the node since the last update is added to the origin, so
        // simultaneous moves add up. If something pushes the node by 5 during a move by 100, it
        // ends 105 from where it began.
        m_origin += node.getPosition() - m_leftAt;
        node.setPosition(m_origin + m_offset * progress + Vec2{0, liftAt(progress)});
        m_leftAt = node.getPosition();
    }

    // The height keeps its sign, so the way back hops upwards too.
    IntervalAction* reverse() const override { return jumpBy(getDuration(), -m_offset, m_hopHeight, m_hops); }

private:
    float liftAt(float progress) const {
        if (m_hops == 0) return 0;
        // The fraction within the current hop feeds a parabola that is 0 at both ends and reaches
        // the full height at one half. With 2 hops of height 50, progress 0.25 gives 0.5 and a
        // lift of 50; progress 1 gives 0, so the node lands exactly on its offset.
        const float ofHop = std::fmod(progress * static_cast<float>(m_hops), 1.0f);
        return m_hopHeight * 4 * ofHop * (1 - ofHop);
    }

    Vec2 m_offset;
    float m_hopHeight;
    int m_hops;
    Vec2 m_origin;
    Vec2 m_leftAt;
};

}  // namespace

IntervalAction* moveTo(float seconds, Vec2 position) {
    return create<TweenTo<Position>>(seconds, position);
}

IntervalAction* moveBy(float seconds, Vec2 offset) {
    // With no hops liftAt() stays 0, which leaves the straight line.
    return jumpBy(seconds, offset, 0, 0);
}

IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return create<MoveBy>(seconds, offset, height, jumps);
}

IntervalAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

IntervalAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return create<TweenTo<Scale>>(seconds, Vec2{scaleX, scaleY});
}

IntervalAction* scaleBy(float seconds, float factor) {
    return create<ScaleBy>(seconds, factor);
}

IntervalAction* rotateTo(float seconds, float degrees) {
    return create<RotateTo>(seconds, degrees);
}

IntervalAction* rotateBy(float seconds, float degrees) {
    return create<RotateBy>(seconds, degrees);
}

IntervalAction* orbit(float seconds, float fromDegrees, float byDegrees) {
    // The node's present angle is ignored: the first update puts it at or near fromDegrees,
    // wherever it stood.
    return create<TweenFromTo<RotationY>>(seconds, fromDegrees, fromDegrees + byDegrees);
}

}  // namespace engine::act
