// Delivers the one finger, the back and menu keys and typed text. Hosts and drivers feed it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

// One press from down to up, in world coordinates. The same object goes to all the handlers of that press.
class Touch : public Object {
public:
    explicit Touch(Vec2 point) : m_start(point), m_previous(point), m_location(point) {}

    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(Vec2 point) { m_previous = std::exchange(m_location, point); }

private:
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

class TouchListener : public virtual Trackable {
public:
    // Returns whether the listener claims the touch and so gets the rest of it.
    virtual bool touchBegan(Touch*) { return false; }
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch*) {}
};

enum class Key { Back, Menu };

class KeyListener : public virtual Trackable {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class TextListener : public virtual Trackable {
public:
    // UTF-8. The return key arrives as "\n".
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    virtual void focusLost() {}
};

// A listener is held while it is called and is forgotten when it dies.
class Input {
public:
    // Lower priorities are asked first, and among equals the one added last. A swallowing listener keeps the
    // touches that it claims from those after it.
    void addTouchListener(TouchListener* listener, int priority, bool swallows);
    void removeTouchListener(TouchListener* listener);
    void addKeyListener(KeyListener* listener);
    void removeKeyListener(KeyListener* listener);

    // Gives typed text to `listener`, or to nobody. The previous one is told.
    void setTextFocus(TextListener* listener);
    TextListener* getTextFocus() const { return m_textFocus; }

    // Switching off cancels the touch in progress.
    void setEnabled(bool enabled);
    void clear() { *this = {}; }

    // In world coordinates.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel();
    // Whether a finger is on the screen.
    bool isTouching() const { return m_touch != nullptr; }
    void pressKey(Key key);
    void typeText(const std::string& text);
    void pressBackspace();

private:
    struct TouchEntry {
        Watch<TouchListener> listener;
        int priority;
        bool swallows;
    };

    bool isListening(const TouchListener* listener) const;
    void tellClaimants(std::vector<Watch<TouchListener>> claimants, Ptr<Touch> touch,
                       void (TouchListener::*handler)(Touch*)) const;

    std::vector<TouchEntry> m_touchListeners;
    std::vector<Watch<TouchListener>> m_claimants;
    std::vector<Watch<KeyListener>> m_keyListeners;
    Watch<TextListener> m_textFocus;
    Ptr<Touch> m_touch;
    bool m_enabled = true;
};

}  // namespace engine
