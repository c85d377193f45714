/*
 * Turns touches on a widget into selection and drag events for editing a layout. A touch caps the
 * widget at the message dispatcher and selects it; moves and the end then reach the listeners,
 * which do any moving, since nothing here changes the widget's position. Locking holds back those
 * later events but not the selection.
 */
#include "tarsex/tarsex_gui/controls/EditDelegate.h"

#include "engine/render/Renderer.h"
#include "tarsex/tarsex_gui/common/GxAlignment.h"
#include "tarsex/tarsex_gui/common/Root.h"

namespace gui {
namespace {

constexpr engine::Color4 kFill{0, 180, 50, 50};
constexpr engine::Color4 kOutline{255, 255, 255, 255};
constexpr engine::Rect kDesignScreen{0, 0, kDesignWidth, kDesignHeight};

}  // namespace

EditDelegate::EditDelegate(Widget* widget) : m_widget(widget) {
    widget->clickTarget = true;
    if (!dynamic_cast<Form*>(widget)) widget->moveReceiver = true;
    m_clickTarget = widget->clickTarget;
    m_moveReceiver = widget->moveReceiver;
}

EditDelegate::~EditDelegate() {
    if (MsgDispatcher* touches = dispatcher()) touches->uncap(m_widget, false);
}

MsgDispatcher* EditDelegate::dispatcher() const {
    // The watched widget may be gone or stand under no root. Both give null, which the destructor
    // and onTouchBegan() rely on.
    Root* root = m_widget ? m_widget->getRoot() : nullptr;
    return root ? root->getMsgDispatcher() : nullptr;
}

engine::Vec2 EditDelegate::inParent(const engine::Touch* touch) const {
    return m_widget->getParent()->convertToNodeSpace(touch->getLocation());
}

bool EditDelegate::onTouchBegan(engine::Touch*) {
    if (MsgDispatcher* touches = dispatcher()) touches->cap(m_widget);
    m_beginPoint = m_widget->getPosition();
    m_selected = true;
    m_evtTouchBegan.fire();
    return true;
}

void EditDelegate::onTouchMoved(engine::Touch* touch) {
    // Moves off the design screen are dropped, but onTouchEnded() has no such check, so the end
    // point can lie outside.
    if (m_locked || !kDesignScreen.contains(touch->getLocation())) return;
    const engine::Vec2 point = inParent(touch);
    m_evtTouchMoved.fire({{}, point.x, point.y});
}

void EditDelegate::onTouchEnded(engine::Touch* touch) {
    if (m_locked) return;
    m_endPoint = inParent(touch);
    m_evtTouchEnded.fire();
}

void EditDelegate::draw() {
    engine::Renderer& renderer = engine::Renderer::instance();
    const auto [width, height] = m_widget->getContentSize();
    if (m_type == "Widget") renderer.fillRect({0, 0, width, height}, kFill);
    if (!m_selected) return;
    // The strips lie inside the content size: at a height of 40 the second one starts at 39.
    for (const engine::Rect edge : {engine::Rect{0, 0, width, 1},
                                    {0, height - 1, width, 1},
                                    {0, 0, 1, height},
                                    {width - 1, 0, 1, height}}) {
        renderer.fillRect(edge, kOutline);
    }
}

}  // namespace gui
