// Makes a widget selectable and draggable, for editing a layout on screen.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

// A point in the coordinates of the widget's parent.
struct PosUIEvent : vek::EventArg {
    float x = 0;
    float y = 0;
};

// The widget hands its touches and its draw() on to this.
class EditDelegate : public BaseObject {
public:
    explicit EditDelegate(Widget* widget);
    ~EditDelegate() override;

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    // Tints a plain widget, which has no picture to show where it is, and outlines a selected one.
    virtual void draw();

    void bindEvtTouchBegan(auto* listener, auto handler) {
        m_evtTouchBegan.bind(listener, std::move(handler));
    }
    void bindEvtTouchMoved(auto* listener, auto handler) {
        m_evtTouchMoved.bind(listener, std::move(handler));
    }
    void bindEvtTouchEnded(auto* listener, auto handler) {
        m_evtTouchEnded.bind(listener, std::move(handler));
    }

    // The widget's position when the touch began, and where in its parent the touch ended.
    engine::Vec2 beginPoint() const { return m_beginPoint; }
    engine::Vec2 endPoint() const { return m_endPoint; }

    // The element's "type" in a layout file.
    std::string m_type;
    bool m_selected = false;
    bool m_locked = false;
    // The flags for the layout file; those of the widget itself serve the editing.
    bool m_clickTarget;
    bool m_moveReceiver;

private:
    MsgDispatcher* dispatcher() const;
    engine::Vec2 inParent(const engine::Touch* touch) const;

    engine::Watch<Widget> m_widget;
    engine::Vec2 m_beginPoint;
    engine::Vec2 m_endPoint;
    vek::Event<> m_evtTouchBegan{this};
    vek::Event<PosUIEvent> m_evtTouchMoved{this};
    vek::Event<> m_evtTouchEnded{this};
};

}  // namespace gui
