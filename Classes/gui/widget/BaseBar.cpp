/*
 * Builds the common counter, then stretches its icon to the fixed coin size.
 */
#include "Classes/gui/widget/BaseBar.h"

namespace gui {

bool BaseBar::init() {
    if (!CounterBar::init()) return false;
    fitIcon();
    return true;
}

}  // namespace gui
