// Shows its children only where another node, the stencil, would draw; or, inverted, only elsewhere.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The stencil lies in this node's space. It counts with its whole geometry, transparent pixels included.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : m_stencil(stencil) {}

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }

protected:
    void onEnter() override;
    void onExit() override;
    void drawContent() override;

private:
    Ptr<Node> m_stencil;
    bool m_inverted = false;
};

}  // namespace engine
