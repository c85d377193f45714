// The tutorial's overlay: it dims the screen, lifts the widgets to press above the dimming and points at
// them.
#pragma once

#include <utility>
#include <vector>

#include "Classes/gui/DragNode.h"
#include "tarsex/tarsex_gui/forms/Form.h"

// The side of the target at which the hand stands.
enum POINT_DIRECTION : int { POINT_LEFT = 0, POINT_RIGHT = 1, POINT_BOTTOM = 2, POINT_TOP = 3 };

// Screens open and close it through a TutorialGuide.
class NewbieForm : public gui::Form {
public:
    static constexpr int kLiftedZ = 2;

    // Hands and bubbles are scaled by `fingerScale`, to match the screen below.
    NewbieForm(gui::Root* root, float fingerScale);
    ~NewbieForm() override;

    bool init() override;
    // Puts the lifted widgets back, in the order of their lifting.
    void onDelete() override;
    void onEnter() override;
    void onExit() override;

    // The overlays that stand in a scene now, shown or not, in the order in which they came in.
    static const std::vector<const NewbieForm*>& live();

    void addDragNode(gui::Widget* widget, int zOrder = kLiftedZ);
    // The widgets that stand lifted above the dimming, each with the parent that it was lifted out of.
    std::vector<std::pair<const gui::Widget*, const engine::Node*>> lifted() const;

    // Each adds and returns one more bouncing hand or bubble. `target` is in the scene's coordinates. A hand
    // touches the middle of the named side with its fingertip and taps into the target from there, so that
    // its tip never leaves the target's edge.
    // `tap` is the share of the usual tap that it makes, as approach() tells.
    gui::Widget* addFinger(engine::Rect target, POINT_DIRECTION direction, int tag = 0, float tap = 1);
    // A bubble of `size` times its usual size.
    gui::Widget* addFinger(engine::Rect target, const std::string& text, POINT_DIRECTION side = POINT_LEFT,
                           int tag = 0, float size = 1);

    // Keeps a hand or bubble where it stands against the widget that it points at, while that widget still
    // slides into its place.
    void keepBeside(gui::Widget* pointer, const gui::Widget* target);

    // A hand that a screen moves along a way of its own, as the course at sea, through these places of its
    // fingertip, in its parent's coordinates; no places end the sweep, and the hand is kept where it stands.
    void sweepsThrough(const gui::Widget* hand, std::vector<engine::Vec2> stops);
    // The side from which such a hand, through these places of its fingertip (in the window), rests at the
    // first of them whole in the window and on none of the texts, portraits and words drawn in pictures of
    // the form that holds the overlay, the buttons' captions too, and passes as many of the others so:
    // `preferred` where no other side does better. The overlay's own widgets, what it lifts, are the way
    // itself.
    POINT_DIRECTION sweepSide(const std::vector<engine::Vec2>& tips, POINT_DIRECTION preferred) const;
    // What the hands and bubbles that show cover all along their swing or their sweep, in the window, the
    // same wherever along it they stand now: the tips keep clear of them.
    std::vector<engine::Rect> pointersSwept() const;

    // How a hand comes to `target` so as to stand in the window and on no other control of the form that
    // holds it: from `preferred` where that side is clear, else from the side that is clear with the least
    // of the fingertip inside the target. `edge` is the rectangle to hand to addFinger(). Asked while the
    // target is still in its form, before it is lifted. All along its tap the hand stays as clear as where it
    // rests; where only a shorter tap leaves the target's words clear, as a friend's card whose name stands
    // just below its top, it taps that much less deep.
    struct Approach {
        engine::Rect edge;
        POINT_DIRECTION side;
        float size = 1;  // of a bubble, to hand to addFinger()
        float tap = 1;   // of a hand: the share of its usual tap, to hand to addFinger() or poseHand()
    };
    static Approach approach(const gui::Widget& target, POINT_DIRECTION preferred, float fingerScale);
    // The same for a hand of this size in the window, as one that a screen shows by itself.
    static Approach approach(const gui::Widget& target, POINT_DIRECTION preferred, engine::Size hand);
    static engine::Size handSize(float scaleInWindow);
    // The same for a bubble, which stands whole in the window: at the target's left where that is clear, as
    // a bubble reads into what it names, its arrow on the middle of the side where it can be, a little
    // smaller where only that leaves clear the texts and portraits round it.
    static Approach bubbleApproach(const gui::Widget& target, float fingerScale);
    // Stands a hand, in its parent, with its fingertip at the middle of that side of `target` (in the
    // scene's coordinates), and returns its move into the target, in its parent's coordinates: `tap` of the
    // usual tap.
    static engine::Vec2 poseHand(gui::Widget& hand, engine::Rect target, POINT_DIRECTION side, float tap = 1);
    // Stands a bubble of the overlay's pictures, in its parent, with its arrow's tip at the middle of that
    // side of `target`, on what the target draws there, and returns its swing into the target, in its
    // parent's coordinates: as one that a screen shows by itself.
    static engine::Vec2 poseBubble(gui::Widget& bubble, const gui::Widget& target, POINT_DIRECTION side);

private:
    struct Pointer {
        engine::Watch<gui::Widget> widget;
        engine::Vec2 swing;               // in its parent's coordinates
        engine::Vec2 rest;                // where the swing starts, in its parent's coordinates
        std::vector<engine::Vec2> stops;  // of a sweep, in its parent's coordinates
    };
    struct Follower {
        engine::Watch<gui::Widget> pointer;
        engine::Watch<const gui::Widget> target;
        engine::Vec2 targetAt;
    };

    gui::Widget* addPointer(const char* picture, engine::Vec2 swing, int tag);
    void swingPointer(gui::Widget& pointer, engine::Vec2 swing);
    void followTargets(float seconds);
    void waitWhileCovered(float seconds);
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    float m_fingerScale;
    std::vector<DragNode> m_dragNodes;
    std::vector<Follower> m_followers;
    std::vector<Pointer> m_pointers;
    // Those that waitWhileCovered() has hidden, to show again.
    std::vector<engine::Watch<gui::Widget>> m_waiting;
};
