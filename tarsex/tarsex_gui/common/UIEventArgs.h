// The arguments of the touch, click and drag events of widgets.
#pragma once

#include "tarsex/tarsex_utils/Event.h"

namespace engine {
class Touch;
}

namespace gui {

class Widget;

struct UIEventTouchArg : vek::EventArg {
    explicit UIEventTouchArg(engine::Touch* eventTouch = nullptr) : touch(eventTouch) {}

    engine::Touch* touch;
};

struct DragUIEventArg : vek::EventArg {
    explicit DragUIEventArg(Widget* dragged = nullptr, Widget* dropTarget = nullptr)
        : source(dragged), target(dropTarget) {}

    Widget* source;
    Widget* target;  ///< Null until the drop.
};

}  // namespace gui
