// Adds a click event to a widget class.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

inline constexpr engine::Color3 kPressedTint{166, 166, 166};
inline constexpr engine::Color3 kNormalTint = engine::kWhite;

// Unless a subclass has rules of its own, a click is a touch that begins and ends on the widget. Touches only
// come while `clickTarget` is set.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;

    // The handler takes (BaseObject* sender, const vek::EventArg&), the same with a UIEventTouchArg, or
    // nothing.
    void bindEvtClick(auto* listener, auto handler) { m_evtClick.bind(listener, std::move(handler)); }
    void unbindEvtClick(const engine::Trackable* listener, engine::MethodId handler) {
        m_evtClick.unbind(listener, handler);
    }

    // Binds the click and makes the widget a click target.
    void onClick(auto* listener, auto handler) {
        bindEvtClick(listener, std::move(handler));
        this->clickTarget = true;
    }

    bool onTouchBegan(engine::Touch* touch) override {
        Base::onTouchBegan(touch);
        m_bPressed = true;
        return true;
    }

    bool onTouchEnded(engine::Touch* touch) override {
        Base::onTouchEnded(touch);
        if (std::exchange(m_bPressed, false)) fireClick(touch);
        return true;
    }

protected:
    // Returns whether a handler marked the click handled.
    bool fireClick(engine::Touch* touch) {
        const UIEventTouchArg arg(touch);
        m_evtClick.fire(arg);
        return arg.handled;
    }

    vek::Event<UIEventTouchArg> m_evtClick{this};
    bool m_bPressed = false;
};

}  // namespace gui
