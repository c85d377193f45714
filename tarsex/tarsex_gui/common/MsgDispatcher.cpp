/*
 * One walk over the root's widgets at the start of a touch picks who gets the press, the moves or
 * a drag, and the later moves go to those picks without a new search. A drag source is preferred
 * to a move receiver. A widget that holds the capture gets the end of the touch wherever the
 * finger lifts, unless a drag or the move receiver has taken the touch over before.
 */
#include "tarsex/tarsex_gui/common/MsgDispatcher.h"

#include "tarsex/tarsex_gui/common/Dragger.h"
#include "tarsex/tarsex_gui/common/HeldWidget.h"
#include "tarsex/tarsex_gui/common/Root.h"

using engine::Touch;

namespace gui {
namespace {

// A finger wobbles; a button must not lose its press to the list around it for less than this.
constexpr float kHandOverDistance = 15;

struct TouchFilter {
    engine::Vec2 point;

    bool operator()(const Widget* widget) const {
        return widget->isVisible() && widget->touchable && widget->isHit(point);
    }
};

struct TouchBeginHandler {
    Widget* clickTarget = nullptr;
    Widget* moveReceiver = nullptr;
    Widget* dragSource = nullptr;

    bool wantsMoves() const { return moveReceiver || dragSource; }

    bool operator()(Widget* widget) {
        if (!clickTarget && widget->clickTarget) clickTarget = widget;
        // The first widget with either flag settles who gets the moves. One with both flags fills
        // both fields, and onTouchMoved() then starts a drag.
        if (!wantsMoves()) {
            if (widget->dragSource) dragSource = widget;
            if (widget->moveReceiver) moveReceiver = widget;
        }
        return clickTarget && wantsMoves();
    }
};

// Stops at the first widget that has the flag.
template <bool Widget::*flag>
struct FlagHandler {
    Widget* target = nullptr;

    bool operator()(Widget* widget) {
        if (widget->*flag) target = widget;
        return target != nullptr;
    }
};

using TouchEndHandler = FlagHandler<&Widget::clickTarget>;
using DropHandler = FlagHandler<&Widget::dropTarget>;

}  // namespace

bool MsgDispatcher::onTouchBegan(Touch* touch, bool& swallow) {
    TouchBeginHandler found;
    m_pRoot->postTravel(TouchFilter{touch->getLocation()}, found);
    swallow = found.wantsMoves();
    m_pDragSource = found.dragSource;
    m_pMoveReceiver = found.moveReceiver;
    m_bDragging = false;

    if (found.clickTarget) HeldWidget(found.clickTarget)->onTouchBegan(touch);
    // Reads the field again rather than `found`, as the handler above may have called
    // clearMoveReceiver().
    if (m_pMoveReceiver) m_bFirstMove = true;
    m_startPoint = touch->getLocation();
    return found.clickTarget || found.wantsMoves();
}

bool MsgDispatcher::onTouchMoved(Touch* touch) {
    if (m_bDragging || m_pDragSource) {
        moveDrag(touch);
    } else if (m_pMoveReceiver) {
        moveReceiverAlong(touch);
    }
    return false;
}

void MsgDispatcher::moveDrag(Touch* touch) {
    if (m_bDragging) {
        Dragger::instance()->onDragMove(touch);
        return;
    }
    const HeldWidget source(m_pDragSource);
    // Releases the press first, so that its holder has been told before the source hears of the
    // drag.
    uncap();
    m_bDragging = true;
    Dragger::instance()->onDragStart(m_pRoot, source, touch);
}

void MsgDispatcher::moveReceiverAlong(Touch* touch) {
    const HeldWidget receiver(m_pMoveReceiver);
    // The distance counts while another widget holds the capture. From (0, 0), a move to (9, 11)
    // is about 14.2 points and is dropped; one to (9, 12) is 15 and takes the touch over.
    if (isCaped(nullptr) && !isCaped(receiver)) {
        if (m_startPoint.distanceTo(touch->getLocation()) < kHandOverDistance) return;
        uncap();
    }
    // Still set after dropped moves, so the receiver gets its first-move call with the move that
    // gets through.
    if (std::exchange(m_bFirstMove, false)) receiver->onTouchFirstMoved(touch);
    receiver->onTouchMoved(touch);
}

bool MsgDispatcher::onTouchEnded(Touch* touch) {
    clearMoveReceiver();
    if (m_bDragging) {
        endDrag(touch);
        return true;
    }
    if (const HeldWidget holder{m_cap.m_pWidget}) {
        holder->onTouchEnded(touch);
        // Released after the handler, which therefore still finds its widget capped.
        uncap();
        return false;
    }
    TouchEndHandler found;
    const bool anyForm = m_pRoot->postTravel(TouchFilter{touch->getLocation()}, found);
    if (found.target) HeldWidget(found.target)->onTouchEnded(touch);
    return anyForm;
}

void MsgDispatcher::endDrag(Touch* touch) {
    Dragger* dragger = Dragger::instance();
    // The duplicate is the top form; the drop is meant for the one below.
    dragger->hideDuplicate();
    DropHandler found;
    m_pRoot->postTravel(TouchFilter{touch->getLocation()}, found);
    dragger->onDragEnd(found.target);
    m_bDragging = false;
}

void MsgDispatcher::onTouchCancelled(Touch* touch) {
    if (std::exchange(m_bDragging, false)) Dragger::instance()->onDragCanceled();

    const HeldWidget receiver(m_pMoveReceiver);
    if (receiver) receiver->onTouchCancelled(touch);
    const HeldWidget holder(m_cap.m_pWidget);
    // A receiver that also holds the capture hears of the cancel once.
    if (holder && holder != receiver) holder->onTouchCancelled(touch);
    clearMoveReceiver();
    uncap();
    m_pDragSource = nullptr;
}

void MsgDispatcher::clearMoveReceiver() {
    m_pMoveReceiver = nullptr;
    m_bFirstMove = false;
}

void MsgDispatcher::cap(Widget* widget, engine::Callback<> onUncaped) {
    // Capping the holder again with the same method, or with none, keeps the capture and its
    // callback. Anything else releases the old capture, with its notice, before the new one is
    // stored.
    const bool sameNotice = !onUncaped || onUncaped.method() == m_cap.m_pfnUncap.method();
    if (m_cap.m_pWidget == widget && sameNotice) return;
    uncap();
    m_cap = {widget, std::move(onUncaped)};
}

bool MsgDispatcher::isCaped(const Widget* widget) const {
    return widget ? m_cap.m_pWidget == widget : m_cap.m_pWidget != nullptr;
}

void MsgDispatcher::uncap(Widget* widget, bool notify) {
    // Null is turned away first: isCaped(nullptr) is true for any holder, and the call would
    // release a capture that the caller did not name.
    if (!widget || !isCaped(widget)) return;
    if (!notify) m_cap.m_pfnUncap = nullptr;
    uncap();
}

void MsgDispatcher::uncap() {
    // Emptied before the callback runs, so a callback that asks finds no capture, and one that
    // calls uncap() does not get itself called again.
    const CapObject released = std::exchange(m_cap, {});
    const HeldWidget holder(released.m_pWidget);
    released.m_pfnUncap();
}

}  // namespace gui
