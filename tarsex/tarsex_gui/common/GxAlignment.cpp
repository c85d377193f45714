#include "tarsex/tarsex_gui/common/GxAlignment.h"

#include <algorithm>

#include "engine/scene/Director.h"

using engine::Vec2;

float windowScaleX() {
    return engine::winSize().width / kDesignWidth;
}

float windowScaleY() {
    return engine::winSize().height / kDesignHeight;
}

float windowFitScale() {
    return std::min(windowScaleX(), windowScaleY());
}

Vec2 GxGetScreenPoint(float x, float y, GxAlignment alignment) {
    const int column = alignment % 3;
    const int row = alignment / 3;
    return engine::winSize().at(0.5f * column, 0.5f * row) + Vec2{x, y} * windowFitScale();
}

void setRelativePos(engine::Node* node, float x, float y, GxAlignment alignment) {
    const engine::Size size = node->getContentSize();
    const bool backdrop = size.width >= kDesignWidth && size.height >= kDesignHeight;
    node->setScale(backdrop ? std::max(windowScaleX(), windowScaleY()) : windowFitScale());
    node->setPosition(GxGetScreenPoint(x, y, alignment));
}

void setRelativePos(engine::Node* node, Vec2 offset, GxAlignment alignment) {
    setRelativePos(node, offset.x, offset.y, alignment);
}

void setRelativePosY(engine::Node* node, float x, float y, GxAlignment alignment) {
    node->setScale(windowFitScale());
    node->setPosition(GxGetScreenPoint(x, y, alignment));
}

void setRelativePosY(engine::Node* node, Vec2 offset, GxAlignment alignment) {
    setRelativePosY(node, offset.x, offset.y, alignment);
}
