/*
 * Adds a group of the design's size, centred on the screen.
 */
#include "Classes/gui/DesignStage.h"

#include "Classes/gui/Screen.h"

gui::Widget* addDesignStage(gui::Widget* form) {
    return addGroup(form, {kDesignWidth, kDesignHeight}, onScreenY(0, 0, ALIGN_CENTER));
}
