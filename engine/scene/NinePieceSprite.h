// A picture stretched to its content size with its corners kept: the frame is cut in thirds both ways.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Anchored at its centre; as large as the frame until setContentSize().
class NinePieceSprite : public Node {
public:
    explicit NinePieceSprite(SpriteFrame* frame);

    SpriteFrame* getDisplayFrame() const { return m_frame; }
    void draw() override;

private:
    Ptr<SpriteFrame> m_frame;
};

}  // namespace engine
