/*
 * Moves a widget between parents while keeping its place and size on the screen. Lifting records
 * the parent, placement and later siblings that putting back restores. The watches on widget,
 * parent and siblings are checked on the way back, since any may have gone meanwhile.
 */
#include "Classes/gui/DragNode.h"

namespace {

void reparent(engine::Node* node, engine::Node* parent, int zOrder) {
    // Without this reference the widget could be deleted on leaving its parent, before it has a
    // new one.
    const engine::Ptr<engine::Node> held(node);
    node->removeFromParent(/*cleanup=*/false);
    parent->addChild(node, zOrder);
}

}  // namespace

void DragNode::onDragToNode(gui::Widget* node, int zOrder) {
    m_orgParent = m_widget->getParent();
    m_dragParent = node;
    m_orgAnchorPoint = m_widget->getAnchorPoint();
    m_orgPosition = m_widget->getPosition();
    m_orgScale = {m_widget->scaleX(), m_widget->scaleY()};
    m_orgZOrder = m_widget->getZOrder();
    m_orgFollowers.clear();
    if (m_orgParent) {
        bool after = false;
        // For siblings A, W, B, C of equal z-order with W lifted, this records B and C.
        for (const engine::Ptr<engine::Node>& sibling : m_orgParent->getChildren()) {
            if (after && sibling->getZOrder() == m_orgZOrder) m_orgFollowers.emplace_back(sibling.get());
            after = after || sibling.get() == m_widget.get();
        }
    }

    // Scale and centre are measured before the move, because they depend on the old parent's
    // transforms.
    const engine::Vec2 sceneScale{m_widget->scaleXToScene(), m_widget->scaleYToScene()};
    const engine::Vec2 sceneCentre = m_widget->convertToWorldSpace(m_widget->getContentSize().at(0.5f, 0.5f));
    reparent(m_widget, node, zOrder);
    m_widget->setPosition(node->convertToNodeSpace(sceneCentre));
    m_widget->setAnchorPoint({0.5f, 0.5f});
    m_widget->scale(sceneScale.x, sceneScale.y);
}

const engine::Node* DragNode::liftedFrom() const {
    return m_widget && m_widget->getParent() == m_dragParent ? m_orgParent.get() : nullptr;
}

void DragNode::onDragToOrgin() {
    if (!m_widget || !m_orgParent || m_widget->getParent() != m_dragParent) return;
    reparent(m_widget, m_orgParent, m_orgZOrder);
    // Back behind the widget, in their order, as they stood.
    for (const engine::Watch<engine::Node>& follower : m_orgFollowers) {
        // Siblings that were since moved or given another z-order are left alone.
        if (follower && follower->getParent() == m_orgParent.get() && follower->getZOrder() == m_orgZOrder)
            follower->setZOrder(m_orgZOrder);
    }
    m_widget->setPosition(m_orgPosition);
    m_widget->setAnchorPoint(m_orgAnchorPoint);
    m_widget->scale(m_orgScale.x, m_orgScale.y);
}
