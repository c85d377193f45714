// Lifts a widget out of its parent into another, at the same place on the screen, and puts it back.
#pragma once

#include <vector>

#include "tarsex/tarsex_gui/common/Widget.h"

// The widget keeps its actions and bindings throughout.
class DragNode {
public:
    explicit DragNode(gui::Widget* widget) : m_widget(widget) {}

    void onDragToNode(gui::Widget* node, int zOrder);
    // Does nothing unless the widget still stands where it was lifted to and its former parent lives.
    void onDragToOrgin();

    // The parent that the widget was lifted out of while it stands where it was lifted to, else null.
    const engine::Node* liftedFrom() const;
    const gui::Widget* widget() const { return m_widget.get(); }

private:
    engine::Watch<gui::Widget> m_widget;
    engine::Watch<engine::Node> m_orgParent;
    const engine::Node* m_dragParent = nullptr;  // only compared: it may be in its destructor
    engine::Vec2 m_orgAnchorPoint;
    engine::Vec2 m_orgPosition;
    engine::Vec2 m_orgScale;
    int m_orgZOrder = 0;
    // Those that came after it among its equals, in order: a row that lines its children up in the order of
    // their adding, as a menu's arm, shows it back in its place.
    std::vector<engine::Watch<engine::Node>> m_orgFollowers;
};
