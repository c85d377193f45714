/*
 * Applies the parts a Placement has set to a node, position first, and leaves the unset ones
 * alone.
 */
#include "tarsex/tarsex_gui/common/Placement.h"

namespace gui {

engine::Vec2 whole(engine::Vec2 point) {
    // Cuts towards zero: -7.5 becomes -7, not -8.
    return {std::trunc(point.x), std::trunc(point.y)};
}

void Placement::applyTo(engine::Node& node) const {
    if (m_position) position(node);
    if (m_anchor) node.setAnchorPoint(*m_anchor);
    if (m_zOrder) node.setZOrder(*m_zOrder);
    // With an alignment the factor multiplies the scale the node has after position(), so that
    // call must come first: 0.5 on a scale of 2 gives 1. Without one it replaces the scale.
    if (m_scale) node.setScale(*m_scale * (m_alignment ? node.getScale() : 1));
    if (m_rotation) node.setRotation(*m_rotation);
    if (m_visible) node.setVisible(*m_visible);
}

void Placement::position(engine::Node& node) const {
    if (!m_alignment) {
        node.setPosition(m_exact ? *m_position : whole(*m_position));
    } else if (m_scaledByHeight) {
        setRelativePosY(&node, *m_position, *m_alignment);
    } else {
        setRelativePos(&node, *m_position, *m_alignment);
    }
}

}  // namespace gui
