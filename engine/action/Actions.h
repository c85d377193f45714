// Makes the ready-made actions. Each is autoreleased and starts with Node::runAction():
//
//     board->runAction(act::sequence(act::easeIn(act::moveBy(0.3f, {0, -height}), 0.3f),
//                                    act::delay(1), act::call(this, &Form::onDone)));
//
// Durations are in seconds. reverse() works on the "By" actions, fadeIn/fadeOut, show/hide, flips, blink,
// delay, calls, animate and the grid effects, and on anything composed of those.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Animation;
}

namespace engine::act {

// Place and shape

IntervalAction* moveTo(float seconds, Vec2 position);
// Adds to whatever else moves the node meanwhile.
IntervalAction* moveBy(float seconds, Vec2 offset);
IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float scaleX, float scaleY);
IntervalAction* scaleBy(float seconds, float factor);
// Takes the shorter way round.
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);
// Turns the node about its upright axis, like a card: 0 faces the viewer, 90 and 270 are edge-on.
IntervalAction* orbit(float seconds, float fromDegrees, float byDegrees);

// Look

// From 0 to 255 and from 255 to 0, whatever the node's opacity was.
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* fadeTo(float seconds, std::uint8_t opacity);
IntervalAction* tintTo(float seconds, Color3 color);
// Leaves the node as visible as it was.
IntervalAction* blink(float seconds, int times);
// Plays the frames once on a Sprite, which keeps the last. Null for a null animation.
IntervalAction* animate(Animation* animation);
// For a ProgressNode, in percent.
IntervalAction* progressFromTo(float seconds, float from, float to);

// Grid effects, on any node with all that it draws. They leave their grid until Node::setGrid(nullptr).

// Jolts every crossing of the grid by up to `range` points a frame, and ends at rest.
IntervalAction* shake(float seconds, int range, int columns = 1, int rows = 1);
// Slides the tiles to one another's places. Its reverse gathers them into the picture and drops the grid.
IntervalAction* shuffleTiles(float seconds, int columns, int rows, unsigned seed);

// Instant actions

IntervalAction* show();
IntervalAction* hide();
// For a Sprite.
IntervalAction* flipX(bool flipped);
IntervalAction* flipY(bool flipped);
IntervalAction* removeSelf(bool cleanup = true);

// A handler takes the node that runs the action, or nothing. Its object is held during the call, and the
// call is skipped once that object has died.
IntervalAction* call(Callback<Node*> handler);

// A member function of `owner`, or a lambda that ends with it.
template <class T, class Handler>
IntervalAction* call(T* owner, Handler handler) {
    return call(Callback<Node*>(owner, std::move(handler)));
}

// A member function that takes the node and `data`, or `data` alone.
template <class T, class Method, class Data>
IntervalAction* call(T* owner, Method method, Data data) {
    return call(owner, [owner, method, data = std::move(data)]([[maybe_unused]] Node* node) {
        if constexpr (std::is_invocable_v<Method, T*, Node*, const Data&>) {
            (owner->*method)(node, data);
        } else {
            (owner->*method)(data);
        }
    });
}

// A callback that was handed in from elsewhere.
template <std::same_as<Callback<>> Stored>
IntervalAction* call(Stored handler) {
    return call(Callback<Node*>([handler = std::move(handler)] { handler(); }));
}

// Composition. Null parts of a sequence or spawn are left out; the others give null for null.

IntervalAction* delay(float seconds);

// One after another; an action may appear more than once. Instant actions that follow each other run in one
// tick, even when one of them stops the sequence or removes its node.
IntervalAction* sequence(const std::vector<IntervalAction*>& steps);
IntervalAction* sequence(IntervalAction* first, auto... rest) {
    return sequence(std::vector<IntervalAction*>{first, rest...});
}

// All at once, for as long as the longest lasts.
IntervalAction* spawn(const std::vector<IntervalAction*>& parts);
IntervalAction* spawn(IntervalAction* first, auto... rest) {
    return spawn(std::vector<IntervalAction*>{first, rest...});
}

// The action and then its reverse.
IntervalAction* thereAndBack(IntervalAction* action);
IntervalAction* repeat(IntervalAction* action, int times);
Action* repeatForever(IntervalAction* action);

// The action with its duration multiplied by `factor`.
IntervalAction* stretch(IntervalAction* action, float factor);
// Progress t becomes t to the power of `rate`.
IntervalAction* easeIn(IntervalAction* action, float rate);
// Reaches the end early and rebounds from it a few times.
IntervalAction* easeBounce(IntervalAction* action);

}  // namespace engine::act
