// A spark that runs round the border of a button for as long as something waits to be collected there.
#pragma once

namespace gui {
class Widget;
}

/// Starts it once: a widget that already has one keeps it.
void runBorderSpark(gui::Widget* widget);
void stopBorderSpark(gui::Widget* widget);
