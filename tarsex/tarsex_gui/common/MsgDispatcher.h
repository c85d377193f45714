// Turns a root's touches into calls of its widgets' handlers, with capture and drag and drop.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

// A widget and all its ancestors stay alive while one of its handlers runs, whatever the handler closes.
class MsgDispatcher : public engine::Trackable {
public:
    explicit MsgDispatcher(Root* root) : m_pRoot(root) {}

    Root* getRoot() const { return m_pRoot; }

    // Returns whether any widget wants the touch; `swallow` tells whether one wants its moves.
    bool onTouchBegan(engine::Touch* touch, bool& swallow);
    // False leaves the touch to the root's own hooks as well.
    bool onTouchMoved(engine::Touch* touch);
    bool onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    // Sends the end of the touch to `widget`. A move receiver takes the capture away once the finger has
    // travelled 15 points. `onUncaped` tells the holder of any release but a silent one.
    void cap(Widget* widget, engine::Callback<> onUncaped = {});
    template <class T, class Class>
    void cap(T* widget, void (Class::*onUncaped)()) {
        cap(widget, engine::Callback<>(widget, onUncaped));
    }
    // For null: whether any widget holds the capture.
    bool isCaped(const Widget* widget) const;
    // Does nothing unless `widget` holds the capture.
    void uncap(Widget* widget, bool notify);
    void uncap();

    Widget* getMoveReceiver() const { return m_pMoveReceiver; }
    void clearMoveReceiver();

private:
    struct CapObject {
        engine::Watch<Widget> m_pWidget;
        engine::Callback<> m_pfnUncap;
    };

    void moveDrag(engine::Touch* touch);
    void moveReceiverAlong(engine::Touch* touch);
    void endDrag(engine::Touch* touch);

    Root* m_pRoot;
    engine::Watch<Widget> m_pMoveReceiver;
    engine::Watch<Widget> m_pDragSource;
    CapObject m_cap;
    engine::Vec2 m_startPoint;
    bool m_bFirstMove = false;
    bool m_bDragging = false;
};

}  // namespace gui
