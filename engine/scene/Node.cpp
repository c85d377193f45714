/*
 * Keeps the tree of nodes: places them, draws them, and passes entering, exiting and cleanup down
 * to the children. Geometry setters merely mark the transform stale, and it is worked out when
 * next asked for. Children stay sorted by z-order, which drawContent() relies on. Exiting pauses a
 * node's timers, while cleanup drops timers and actions for good. Hooks may change the tree at any
 * step, so the code holds references and works on copies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include "engine/base/Prefetch.h"

#include "engine/action/Action.h"
#include "engine/base/Console.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Grid.h"

namespace engine {
namespace {

int g_liveNodes = 0;

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

// Goes over a copy of the list and skips those that leave meanwhile, because hooks add and remove children.
void forEachChild(Node& parent, void (Node::*operation)()) {
    // The copy also holds references, so a child removed by a hook lives until the loop is done.
    const std::vector<Ptr<Node>> children = parent.getChildren();
    for (Node* child : children) {
        if (child->getParent() == &parent) (child->*operation)();
    }
}

template <class T, class Allocator>
T* findByTag(const std::vector<Ptr<T>, Allocator>& items, int tag) {
    const auto found =
        std::ranges::find_if(items, [tag](const Ptr<T>& item) { return item->getTag() == tag; });
    return found == items.end() ? nullptr : found->get();
}

// Takes an item out of a list and passes its reference to the caller; null when it is not there.
template <class T, class Allocator>
Ptr<T> takeOut(std::vector<Ptr<T>, Allocator>& items, const T* item) {
    const auto found = std::ranges::find(items, item, &Ptr<T>::get);
    if (found == items.end()) return nullptr;
    // Moved out before the erase, so that the item cannot be destroyed while the list is changing.
    Ptr<T> taken = std::move(*found);
    items.erase(found);
    return taken;
}

}  // namespace

Node::Node() {
    ++g_liveNodes;
}

Node::~Node() {
    --g_liveNodes;
    Director::instance().actions().forget(*this);
    // Only the base's stop: an override would work on a node that is mostly gone.
    for (Action* action : m_actions) action->Action::stop();

    // All children lose their parent before the first is released, so no child's destructor can
    // reach this node through it. A child held elsewhere lives on without a parent.
    std::vector<Ptr<Node>> children = std::move(m_children);
    for (Node* child : children) child->m_parent = nullptr;
    for (Ptr<Node>& child : children) child.reset();
}

int Node::liveCount() {
    return g_liveNodes;
}

// Geometry

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setPositionedByCorner(bool byCorner) {
    m_positionedByCorner = byCorner;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_size = size;
    m_transformStale = true;
}

void Node::setScale(float scale) {
    m_scale = {scale, scale};
    m_transformStale = true;
}

void Node::setScaleX(float scale) {
    m_scale.x = scale;
    m_transformStale = true;
}

void Node::setScaleY(float scale) {
    m_scale.y = scale;
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setRotationY(float degrees) {
    m_rotationY = degrees;
    m_transformStale = true;
}

const Transform& Node::nodeToParentTransform() const {
    if (!m_transformStale) return m_transform;
    m_transformStale = false;

    // Turning about the vertical axis is shown as a narrower picture: 60 degrees halves the width,
    // 180 mirrors it.
    const float scaleX = m_rotationY == 0 ? m_scale.x : m_scale.x * std::cos(toRadians(m_rotationY));
    const float cosine = m_rotation == 0 ? 1 : std::cos(toRadians(m_rotation));
    const float sine = m_rotation == 0 ? 0 : std::sin(toRadians(m_rotation));
    m_transform = {cosine * scaleX, -sine * scaleX, sine * m_scale.y, cosine * m_scale.y, 0, 0};

    const Vec2 anchor = m_size.at(m_anchor.x, m_anchor.y);
    // The anchor is the point that stays put under scale and rotation. Take position (100, 50),
    // size 40 x 20, a centre anchor and scale 2: the anchor (20, 10) maps to (40, 20), so the
    // origin is (60, 30), or (80, 40) when positioned by corner. Unscaled and unrotated, a node
    // positioned by corner has its origin exactly at its position.
    const Vec2 origin = (m_positionedByCorner ? m_position + anchor : m_position) - m_transform.apply(anchor);
    m_transform.tx = origin.x;
    m_transform.ty = origin.y;
    return m_transform;
}

Transform Node::nodeToWorldTransform() const {
    // Not cached: the call climbs to the root each time, so a moved ancestor needs to tell nobody.
    return m_parent ? m_parent->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

// Look

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setGrid(Grid* grid) {
    m_grid = grid;
}

void Node::visit() {
    if (!m_visible) return;
    Renderer& renderer = Renderer::instance();
    const Transform outer = renderer.transform();
    const Transform own = outer * nodeToParentTransform();
    if (m_grid) {
        m_grid->drawThrough([&] {
            renderer.setTransform(own);
            drawContent();
        });
        return;
    }
    renderer.setTransform(own);
    drawContent();
    // The next sibling starts from the parent's transform, so it has to be put back.
    renderer.setTransform(outer);
}

void Node::drawContent() {
    // By index, since a draw() may add children.
    std::size_t next = 0;
    // Negative orders go beneath the node's own drawing, the rest above it: with children at -1, 0
    // and 2, draw() comes after the first.
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next) m_children[next]->visit();
    draw();
    for (; next < m_children.size(); ++next) {
        // In a large tree, waiting for each child to come from memory would take longer than visiting it.
        constexpr std::size_t kLookAhead = 6;
        if (next + kLookAhead < m_children.size()) prefetch(m_children[next + kLookAhead].get());
        m_children[next]->visit();
    }
}

// Tree

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        console::error("A node was given nothing, or itself, as a child.");
        return;
    }
    // The old parent may hold the last reference, which removeFromParent() gives up.
    const Ptr<Node> held = child;
    // Without cleanup, so the child keeps its actions and timers when it changes parents.
    child->removeFromParent(false);
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(held);
    // Comes last, so that onEnter() already finds the parent, order and tag in place.
    if (m_running) child->enter();
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::insertChild(Ptr<Node> child) {
    // The upper bound puts a newcomer after its equals: order 0 added to 0, 0, 5 lands at index 2,
    // and is drawn above the older two.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {},
                                                [](const Ptr<Node>& sibling) { return sibling->m_zOrder; });
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    const Ptr<Node> held = takeOut(m_children, child);
    if (!held) return;
    // The child is out of the list by now but still knows its parent, so its hooks can use it. A
    // hook may also give it a new parent, which the last check leaves alone.
    child->exit();
    if (cleanup) child->cleanup();
    if (child->m_parent == this) child->m_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Ptr<Node>& child : std::vector(m_children)) {
        Node::removeChild(child, cleanup);
        // Drops the copy's reference at once, so a child that nobody else holds goes before the
        // next is removed.
        child.reset();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    return findByTag(m_children, tag);
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Moves the child without exit or enter. Even an unchanged order puts it after its equals.
    if (Ptr<Node> self = takeOut(m_parent->m_children, this)) m_parent->insertChild(std::move(self));
}

// Life cycle

void Node::enter() {
    // addChild() may already have entered a child that forEachChild() reaches later; the second
    // call then does nothing. The flag is set before onEnter(), so children added by that hook
    // enter too.
    if (m_running) return;
    m_running = true;
    setPaused(false);
    onEnter();
}

void Node::exit() {
    if (!m_running) return;
    m_running = false;
    setPaused(true);
    onExit();
}

void Node::onEnter() {
    // An override has to call this, or the children never enter with their parent.
    forEachChild(*this, &Node::enter);
}

void Node::onExit() {
    forEachChild(*this, &Node::exit);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, &Node::cleanup);
}

void Node::setPaused(bool paused) {
    m_paused = paused;
    if (m_hasTimers) scheduler().setPaused(this, paused);
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        console::error("A node was given no action to run.");
        return nullptr;
    }
    const Ptr<Action> held = action;
    // An action has one target at a time, so it is stopped on the old node before it starts here.
    if (Node* previous = action->getTarget()) previous->stopAction(action);
    Director::instance().actions().add(*this, *action);
    action->start(this);
    return action;
}

void Node::stopAction(Action* action) {
    if (const Ptr<Action> held = takeOut(m_actions, action)) held->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // The list is emptied first, so a stop() that starts or stops other actions does not change
    // the one being walked.
    for (Action* action : std::exchange(m_actions, {})) action->stop();
}

Action* Node::getActionByTag(int tag) const {
    return findByTag(m_actions, tag);
}

// Timers

void Node::addTimer(Callback<float> handler, float interval, bool once) {
    // Lets nodes that never had a timer skip the scheduler. A timer takes on the node's present
    // pause, so one added after exit() waits for the next enter().
    m_hasTimers = true;
    if (once) {
        scheduler().scheduleOnce(std::move(handler), interval, m_paused);
    } else {
        scheduler().schedule(std::move(handler), interval, m_paused);
    }
}

void Node::unschedule(MethodId handler) {
    if (m_hasTimers) scheduler().unschedule(this, handler);
}

void Node::unscheduleAll() {
    if (std::exchange(m_hasTimers, false)) scheduler().unscheduleAll(this);
}

bool Node::isScheduled(MethodId handler) const {
    return m_hasTimers && scheduler().isScheduled(this, handler);
}

}  // namespace engine
