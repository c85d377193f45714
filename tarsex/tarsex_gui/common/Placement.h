// Says in one expression where a widget goes, and creates, places and adds it in one call.
//
//     at(120, 40)                                  a point of the parent
//     at(board, 0.5f, 0.9f).z(2)                   fractions of a node's size
//     at(board, 1, 1).offset(-40, -7).anchor(kTopRight)
//     onScreen(0, -40, ALIGN_TOP_CENTER)           as setRelativePos does
#pragma once

#include <optional>

#include "tarsex/tarsex_gui/common/GxAlignment.h"
#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

// Anchor points.
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};

// Cuts both coordinates to whole points, on which pictures and texts stay sharp.
engine::Vec2 whole(engine::Vec2 point);

// What it does not mention is left as it is. A position in the parent is cut to whole points, after any
// offset.
class Placement {
    // First, because a constant expression can only use what is defined before it.
    template <class Field, class Value>
    constexpr Placement with(Field Placement::*field, Value value) const {
        Placement changed = *this;
        changed.*field = Field(value);
        return changed;
    }

public:
    constexpr Placement() = default;
    constexpr Placement(engine::Vec2 position) : m_position(position) {}
    constexpr Placement(engine::Vec2 offset, GxAlignment alignment, bool scaledByHeight)
        : m_position(offset), m_alignment(alignment), m_scaledByHeight(scaledByHeight) {}

    constexpr Placement offset(float dx, float dy) const {
        return with(&Placement::m_position, m_position.value_or(engine::Vec2()) + engine::Vec2{dx, dy});
    }
    // Keeps the fractions of the position.
    constexpr Placement exact() const { return with(&Placement::m_exact, true); }
    constexpr Placement anchor(engine::Vec2 point) const { return with(&Placement::m_anchor, point); }
    constexpr Placement z(int zOrder) const { return with(&Placement::m_zOrder, zOrder); }
    constexpr Placement scaled(float factor) const { return with(&Placement::m_scale, factor); }
    // Degrees, clockwise.
    constexpr Placement rotated(float degrees) const { return with(&Placement::m_rotation, degrees); }
    constexpr Placement visible(bool shown) const { return with(&Placement::m_visible, shown); }
    constexpr Placement hidden() const { return visible(false); }

    void applyTo(engine::Node& node) const;

private:
    void position(engine::Node& node) const;

    std::optional<engine::Vec2> m_position;
    std::optional<GxAlignment> m_alignment;
    std::optional<engine::Vec2> m_anchor;
    std::optional<int> m_zOrder;
    std::optional<float> m_scale;
    std::optional<float> m_rotation;
    std::optional<bool> m_visible;
    bool m_scaledByHeight = false;
    bool m_exact = false;
};

// No position, for a widget that is laid out later: `unplaced().z(2)`.
constexpr Placement unplaced() {
    return {};
}

constexpr Placement at(float x, float y) {
    return engine::Vec2{x, y};
}

constexpr Placement at(engine::Vec2 point) {
    return point;
}

inline Placement at(const engine::Node* node, float widthFraction, float heightFraction) {
    return node->getContentSize().at(widthFraction, heightFraction);
}

inline Placement centreOf(const engine::Node* node) {
    return at(node, 0.5f, 0.5f);
}

// From the position of a sibling.
inline Placement beside(const engine::Node* sibling, float dx, float dy) {
    return sibling->getPosition() + engine::Vec2{dx, dy};
}

// Design units from an anchor of the window, scaled by the window's width, or by its height.
constexpr Placement onScreen(float x, float y, GxAlignment alignment) {
    return {{x, y}, alignment, false};
}

constexpr Placement onScreenY(float x, float y, GxAlignment alignment) {
    return {{x, y}, alignment, true};
}

template <class T>
T* place(T* node, const Placement& placement) {
    placement.applyTo(*node);
    return node;
}

// Adds any node to the parent and places it. Null stays null.
template <class T>
T* attach(engine::Node* parent, T* node, const Placement& placement = {}) {
    if (!node) return nullptr;
    parent->addChild(node);
    return place(node, placement);
}

// `add<GoldBar>(board, at(300, 600), true)`: the constructor gets the parent's root and `args`.
template <class T, class... Args>
T* add(Widget* parent, const Placement& placement = {}, Args&&... args) {
    return attach(parent, createInst<T>(parent->getRoot(), std::forward<Args>(args)...), placement);
}

}  // namespace gui
