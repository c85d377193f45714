/*
 * Works out where two rectangles overlap, the upright box around a transformed rectangle, and the
 * inverse of a transform.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Spans 0 to 2 and 5 to 6 give low 5 and high 2; the clamp turns that -3 into 0.
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.maxX(), rect.minY()});
    const Vec2 r = apply(Vec2{rect.minX(), rect.maxY()});
    const Vec2 s = apply(Vec2{rect.maxX(), rect.maxY()});
    // Rotation or a negative scale can make any corner the leftmost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e6f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
