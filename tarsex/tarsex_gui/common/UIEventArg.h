// The arguments of a widget's touch and drag events.
#pragma once

#include "tarsex/tarsex_utils/Event.h"

namespace engine {
class Touch;
}

namespace gui {

class Widget;

struct UIEventTouchArg : vek::EventArg {
    explicit UIEventTouchArg(engine::Touch* cause = nullptr) : touch(cause) {}

    engine::Touch* touch;
};

struct DragUIEventArg : vek::EventArg {
    Widget* source = nullptr;
    Widget* target = nullptr;  // null until the drop, and after one that hit no drop target
};

}  // namespace gui
