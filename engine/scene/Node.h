// An element of the scene tree: a place, a size, children, and the timers and actions that run on it.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Action;
class Grid;

// A node's own space has its origin at the bottom left of its content. Its anchor, in fractions of the
// content size, is the point that stands at its position in the parent and about which it scales and turns.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // Second step of construction, for subclasses whose factories call it.
    virtual bool init() { return true; }

    static int liveCount();

    // Geometry

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    // Makes the position that of the bottom-left corner; scaling and turning still go about the anchor.
    void setPositionedByCorner(bool byCorner);

    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_size; }
    float getWidth() const { return m_size.width; }
    float getHeight() const { return m_size.height; }

    // setScale() does not go through the two others.
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    // Degrees about the upright axis through the anchor, seen without perspective: 180 mirrors the node.
    void setRotationY(float degrees);
    float getRotationY() const { return m_rotationY; }

    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return nodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }
    // The content's box in the parent's space, and in the window's.
    Rect boundingBox() const { return nodeToParentTransform().apply(Rect{{}, m_size}); }
    Rect worldBox() const { return nodeToWorldTransform().apply(Rect{{}, m_size}); }

    // Look. Colour and opacity are the node's own: they do not pass to its children.

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Whether the node and all its ancestors are visible.
    bool isShown() const;
    virtual void setColor(Color3 color) { m_color = color; }
    Color3 getColor() const { return m_color; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }

    // While a grid is set, the node and its children are drawn through its tiles.
    void setGrid(Grid* grid);
    Grid* getGrid() const { return m_grid; }

    // Tree. Children are drawn by rising z, in the order of adding among equals; negative ones before the
    // node itself. A subclass that overrides addChild needs `using Node::addChild`.

    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child);
    // Cleaning up stops the actions and timers of the whole subtree; without it they go on after re-adding.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    // In drawing order. Copy the list before a loop that may change it.
    const std::vector<Ptr<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;

    // Also moves the node behind the last of its new equals.
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Life cycle. A node runs while it is part of the running scene or of the director's overlay.

    bool isRunning() const { return m_running; }
    // Call the hooks below, unless the node already runs or rests.
    void enter();
    void exit();
    void cleanup();

    // Holds back this node's own timers and actions. Entering resumes, exiting pauses.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // Draws the subtree. An override wraps the base's, e.g. in a ScissorScope.
    virtual void visit();
    // Draws the node itself, in its own space, through Renderer::instance().
    virtual void draw() {}
    // Whether draw() would now replace every pixel of `worldBox`, so that whatever was drawn there before
    // cannot be seen. Says nothing of whether the parents let the node be drawn.
    virtual bool hides(Rect /*worldBox*/) const { return false; }

    // Actions

    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int runningActionCount() const { return static_cast<int>(m_actions.size()); }

    // Timers. A handler is a member function of this node that takes the seconds passed, or nothing.

    virtual void update(float /*seconds*/) {}
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }

    // Every `interval` seconds, or every frame. Scheduling a handler again only changes its interval.
    template <class Handler>
    void schedule(Handler handler, float interval = 0) {
        addTimer(bindToSelf(std::move(handler)), interval, false);
    }
    // Also takes a lambda, which then ends with the node.
    template <class Handler>
    void scheduleOnce(Handler handler, float delay) {
        addTimer(bindToSelf(std::move(handler)), delay, true);
    }
    void unschedule(MethodId handler);
    void unscheduleAll();
    bool isScheduled(MethodId handler) const;

protected:
    // An override calls the base's, which passes the change on to the children.
    virtual void onEnter();
    virtual void onExit();

    // Draws the node and its children, with the node's transform already in force.
    virtual void drawContent();

private:
    friend class ActionRunner;
    static constexpr int kNotAnimated = -1;

    template <class Method, class T>
    Callback<float> bindToSelf(Method T::*method) {
        if constexpr (std::is_base_of_v<Node, T>) {
            return {static_cast<T*>(this), method};
        } else {
            return {dynamic_cast<T*>(this), method};
        }
    }
    template <class Function>
    Callback<float> bindToSelf(Function function) {
        return {this, std::move(function)};
    }
    void addTimer(Callback<float> handler, float interval, bool once);
    void insertChild(Ptr<Node> child);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    float m_rotationY = 0;
    mutable Transform m_transform;
    mutable bool m_transformStale = true;
    bool m_positionedByCorner = false;

    bool m_visible = true;
    bool m_running = false;
    bool m_paused = true;
    bool m_hasTimers = false;
    Color3 m_color;
    std::uint8_t m_opacity = 255;

    int m_zOrder = 0;
    int m_tag = kNoTag;
    int m_runnerSlot = kNotAnimated;
    Node* m_parent = nullptr;
    void* m_userData = nullptr;
    std::vector<Ptr<Node>> m_children;
    std::vector<Ptr<Action>, blocks::Allocator<Ptr<Action>>> m_actions;
    Ptr<Grid> m_grid;
};

}  // namespace engine
