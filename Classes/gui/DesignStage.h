// What a form that is no board lays its emblems, figures and plates out on, so that they keep their size and
// their place beside the boards in a window of any shape.
#pragma once

namespace gui {
class Widget;
}

/// An invisible group as large as the design's window over the middle of the window, scaled to fit it as a
/// board is. What lies on it in design points is drawn where it would lie in the design's window.
gui::Widget* addDesignStage(gui::Widget* form);
