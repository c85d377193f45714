// The base of everything on a screen: a sprite that belongs to a root, takes touches and fires events.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "tarsex/tarsex_gui/common/UIEventArgs.h"
#include "tarsex/tarsex_utils/BaseObject.h"

namespace gui {

class MsgDispatcher;
class Root;

// Made by gui::createInst, then owned by its parent. A bare widget has neither picture nor size.
class Widget : public engine::Sprite, public BaseObject {
public:
    explicit Widget(Root* root);
    ~Widget() override;

    // Runs once after a successful init().
    virtual void onCreate() {}

    // Null once the root is gone.
    Root* getRoot() const;
    // Also that of all the widgets below.
    void setRoot(Root* root);
    // A copy, so the loop over it may add and remove children.
    std::vector<engine::Ptr<Widget>> childWidgets() const;

    // The name of the object's class, without namespace.
    virtual std::string clsName() const;
    // The frame name, file or piece name that the widget shows; empty when there is none.
    virtual std::string pictureName() const;
    // What the widget itself reads as, without the breaks that wrapping adds; empty when it is no text.
    virtual std::string shownText() const { return {}; }

    // Shows a frame by name or an image file by path; a missing one becomes the error picture.
    void setPicture(const std::string& nameOrPath);

    // How touches reach the widget. Each goes to the deepest, front-most widget under it that has the flag.

    bool touchable = true;      // false hides the widget and its whole subtree from touches
    bool disabled = false;      // drawn grey
    bool moveReceiver = false;  // gets the moves
    bool clickTarget = false;   // gets the beginning and the end
    bool dragSource = false;
    bool dropTarget = false;

    // Disabling greys the widget and stops its clicks; enabling makes it a click target.
    virtual void setEnable(bool enable);
    bool isEnabled() const { return touchable && !disabled; }

    // With a point of the window, a point of the parent, and a touch.
    virtual bool isHit(engine::Vec2 worldPoint) const;
    virtual bool isHit(float x, float y) const;
    virtual bool isHit(const engine::Touch* touch) const;

    // The root's dispatcher calls these. They fire the events below, the moves and the end only for the touch
    // that began on this widget.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchFirstMoved(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual bool onTouchEnded(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch* touch);
    virtual void onDragStart(DragUIEventArg& arg) { m_evtDragStart.fire(arg); }
    virtual void onDragEnd(DragUIEventArg& arg) { m_evtDragEnd.fire(arg); }
    virtual void onDrop(DragUIEventArg& arg) { m_evtDrop.fire(arg); }

    // A handler is a member function of `listener`, or a lambda that ends with it; see vek::Event.
    void bindEvtDestroy(auto* listener, auto handler) { m_evtDestroy.bind(listener, handler); }
    void bindEvtTouchBegan(auto* listener, auto handler) { m_evtTouchBegan.bind(listener, handler); }
    void bindEvtTouchFirstMoved(auto* listener, auto handler) {
        m_evtTouchFirstMoved.bind(listener, handler);
    }
    void bindEvtTouchMoved(auto* listener, auto handler) { m_evtTouchMoved.bind(listener, handler); }
    void bindEvtTouchEnded(auto* listener, auto handler) { m_evtTouchEnded.bind(listener, handler); }
    void bindEvtTouchCancelled(auto* listener, auto handler) { m_evtTouchCancelled.bind(listener, handler); }
    void bindEvtDragStart(auto* listener, auto handler) { m_evtDragStart.bind(listener, handler); }
    void bindEvtDragEnd(auto* listener, auto handler) { m_evtDragEnd.bind(listener, handler); }
    void bindEvtDrop(auto* listener, auto handler) { m_evtDrop.bind(listener, handler); }

    // Geometry

    // The anchor in the widget's own points.
    void anchorPoint(engine::Vec2 point);
    engine::Vec2 anchorPoint() const;
    // The x of the left edge in the parent.
    float left() const;

    // The product of the drawn scales of the widget and all its ancestors.
    float scaleToScene() const { return scaleXToScene(); }
    float scaleXToScene() const;
    float scaleYToScene() const;
    engine::Rect boundingBoxToScene() const;
    // The sum of the ancestors' bottom-left corners, up to the root.
    engine::Vec2 getParentLBToScene() const;

    // The widget's own, logical scale. What is drawn is that times the separate scale.
    void scale(float factor);
    void scale(float x, float y);
    void scaleX(float x);
    void scaleY(float y);
    float scale() const;
    float scaleX() const { return m_ownScale.x; }
    float scaleY() const { return m_ownScale.y; }

    // While switched on, the separate scale stretches the widget's picture but not its child widgets.
    void isSeparateScale(bool on);
    bool isSeparateScale() const { return m_bSeparateScale; }
    void separateScale(float factor);
    void separateScaleX(float x);
    void separateScaleY(float y);
    void separateSize(engine::Size size);
    // Switches separate scaling on and stretches the picture to `size`.
    void stretchTo(engine::Size size);

    void setScale(float factor) override;
    void setScaleX(float x) override;
    void setScaleY(float y) override;

    // Also that of the child widgets there are now.
    void setOpacity(std::uint8_t opacity) override;
    // That of the widget's own picture alone.
    virtual void setSeparateOpacity(std::uint8_t opacity);

    using Sprite::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void draw() override;

protected:
    // Makes the end of the touch come here wherever the finger lifts. `onUncaped` runs when the capture is
    // released or taken away: `capture({this, &Button::onUncaped})`. Dying gives it up silently.
    void capture(engine::Callback<> onUncaped = {});
    void releaseCapture(bool notify = true);

    vek::Event<UIEventTouchArg> m_evtTouchBegan{this};
    vek::Event<UIEventTouchArg> m_evtTouchFirstMoved{this};
    vek::Event<UIEventTouchArg> m_evtTouchMoved{this};
    vek::Event<UIEventTouchArg> m_evtTouchEnded{this};
    vek::Event<UIEventTouchArg> m_evtTouchCancelled{this};

private:
    engine::Vec2 counterScaleOf(const Widget& child) const;
    void counterScaleChildren();
    void counterScaleChildrenX();
    void counterScaleChildrenY();

    vek::Event<> m_evtDestroy{this};
    vek::Event<DragUIEventArg> m_evtDragStart{this};
    vek::Event<DragUIEventArg> m_evtDragEnd{this};
    vek::Event<DragUIEventArg> m_evtDrop{this};

    // The way to the root. The dispatcher lasts until the root's forms are gone, so that their destructors
    // can still reach it.
    engine::Watch<MsgDispatcher> m_dispatcher;
    engine::Ptr<engine::Touch> m_pTouch;

    bool m_bSeparateScale = false;
    engine::Vec2 m_ownScale{1, 1};
    engine::Vec2 m_separateScale{1, 1};
};

// The second half of createInst. Takes over the new widget's first reference.
bool finishCreation(Widget* widget);

// The factory of every widget and form: `createInst<ShopForm>(root, page)` constructs it with these
// arguments, then runs init() and onCreate(). It lasts until the end of the frame unless something holds it.
// Null, after a debug line, when init() fails.
template <class T, class... Args>
T* createInst(Root* root, Args&&... args) {
    T* widget = new T(root, std::forward<Args>(args)...);
    return finishCreation(widget) ? widget : nullptr;
}

}  // namespace gui
