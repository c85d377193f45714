/*
 * Passes touches, keys and typed text on to listeners. One touch is followed at a time:
 * touchDown() offers it to the listeners in order of priority and collects those that claim it,
 * and only these hear of its moves and its end or cancellation. Handlers may add, remove or
 * destroy listeners, so the loops run over copies and hold a counted listener during its call.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

Ptr<Object> hold(Trackable* listener) {
    // Null for a listener that is not reference-counted; nothing then keeps it alive during its
    // handler.
    return listener->asObject();
}

}  // namespace

void Input::addTouchListener(TouchListener* listener, int priority, bool swallows) {
    // Adding a listener again replaces its entry, with the new priority and swallowing.
    removeTouchListener(listener);
    // Lower numbers come first, and a newcomer goes ahead of its equals: adding a 0 to -1, 0, 0
    // puts it second.
    const auto place = std::ranges::lower_bound(m_touchListeners, priority, {}, &TouchEntry::priority);
    m_touchListeners.insert(place, {listener, priority, swallows});
}

void Input::removeTouchListener(TouchListener* listener) {
    std::erase_if(m_touchListeners, [listener](const TouchEntry& entry) {
        // Entries whose listener has died are cleared out along the way.
        return !entry.listener || entry.listener == listener;
    });
}

void Input::addKeyListener(KeyListener* listener) {
    removeKeyListener(listener);
    m_keyListeners.emplace_back(listener);
}

void Input::removeKeyListener(KeyListener* listener) {
    std::erase_if(m_keyListeners, [listener](KeyListener* entry) { return !entry || entry == listener; });
}

void Input::setTextFocus(TextListener* listener) {
    TextListener* previous = m_textFocus;
    // Set before the former listener is told, so that focusLost() already finds the new focus in
    // place.
    m_textFocus = listener;
    if (!previous || previous == listener) return;
    const Ptr<Object> held = hold(previous);
    previous->focusLost();
}

void Input::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) touchCancel();
}

void Input::touchDown(Vec2 point) {
    // A touch still in progress is cancelled first, since there is room for only one.
    touchCancel();
    if (!m_enabled) return;
    const Ptr<Touch> touch = m_touch = make<Touch>(point);
    for (const TouchEntry& entry : std::vector(m_touchListeners)) {
        // Skips those that an earlier handler removed. Listeners added meanwhile are not in the
        // copy and wait for the next touch.
        if (!isListening(entry.listener)) continue;
        const Ptr<Object> held = hold(entry.listener);
        const bool claimed = entry.listener->touchBegan(touch);
        if (m_touch != touch) return;  // the handler cancelled it
        if (!claimed) continue;
        m_claimants.push_back(entry.listener);
        // Swallowing takes effect only together with a claim.
        if (entry.swallows) return;
    }
}

void Input::touchMove(Vec2 point) {
    if (!m_touch || point == m_touch->getLocation()) return;
    m_touch->moveTo(point);
    tellClaimants(m_claimants, m_touch, &TouchListener::touchMoved);
}

void Input::touchUp(Vec2 point) {
    if (!m_touch) return;
    m_touch->moveTo(point);
    // The state is emptied before any handler runs, so a handler that cancels finds nothing left
    // to cancel, and one that starts a new touch keeps it.
    tellClaimants(std::exchange(m_claimants, {}), std::exchange(m_touch, nullptr),
                  &TouchListener::touchEnded);
}

void Input::touchCancel() {
    // With no touch in progress there are no claimants, and nobody is called.
    tellClaimants(std::exchange(m_claimants, {}), std::exchange(m_touch, nullptr),
                  &TouchListener::touchCancelled);
}

// The claimants and the touch come by value, so handlers may change the members during the loop.
void Input::tellClaimants(std::vector<Watch<TouchListener>> claimants, Ptr<Touch> touch,
                          void (TouchListener::*handler)(Touch*)) const {
    for (TouchListener* listener : claimants) {
        if (!isListening(listener)) continue;
        const Ptr<Object> held = hold(listener);
        (listener->*handler)(touch);
    }
}

bool Input::isListening(const TouchListener* listener) const {
    return listener && std::ranges::any_of(m_touchListeners, [listener](const TouchEntry& entry) {
               return entry.listener == listener;
           });
}

void Input::pressKey(Key key) {
    if (!m_enabled) return;
    // Each watch is read only when its turn comes, so a listener that died during an earlier
    // handler reads as null.
    for (KeyListener* listener : std::vector(m_keyListeners)) {
        if (!listener) continue;
        const Ptr<Object> held = hold(listener);
        key == Key::Back ? listener->keyBackClicked() : listener->keyMenuClicked();
    }
}

void Input::typeText(const std::string& text) {
    if (!m_textFocus) return;
    const Ptr<Object> held = hold(m_textFocus);
    m_textFocus->insertText(text);
}

void Input::pressBackspace() {
    if (!m_textFocus) return;
    const Ptr<Object> held = hold(m_textFocus);
    m_textFocus->deleteBackward();
}

}  // namespace engine
