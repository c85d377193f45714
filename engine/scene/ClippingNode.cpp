/*
 * Draws the children through a stencil that is not itself a child, so this node has to pass
 * entering and exiting on to it by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    // Must come before the assignment, which may release the last reference.
    if (m_stencil) m_stencil->exit();
    m_stencil = stencil;
    if (m_stencil && isRunning()) m_stencil->enter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->enter();
}

void ClippingNode::onExit() {
    if (m_stencil) m_stencil->exit();
    Node::onExit();
}

void ClippingNode::drawContent() {
    const auto drawStencil = [this] {
        if (m_stencil) m_stencil->visit();
    };
    Renderer::instance().drawClipped(drawStencil, m_inverted, [this] { Node::drawContent(); });
}

}  // namespace engine
