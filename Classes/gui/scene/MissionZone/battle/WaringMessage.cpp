/*
 * Shows a line of text and, on a warning, turns it red, blinks it three times in 0.6 seconds and
 * turns it white again. A counter of running warnings ties `setRed` and `setWhite` together, so
 * each call of one needs its call of the other.
 */
#include "Classes/gui/scene/MissionZone/battle/WaringMessage.h"

#include "Classes/gui/Screen.h"

bool WaringMessage::init() {
    m_label = addText(this, m_text, {"white_1", 18}, unplaced().anchor(kLeft).z(1));
    return true;
}

void WaringMessage::waringMessageAction(bool warn) {
    if (!warn) return;
    m_label->runAction(act::sequence(act::call(this, &WaringMessage::setRed), act::blink(0.6f, 3),
                                     act::call(this, &WaringMessage::setWhite)));
}

void WaringMessage::setRed() {
    ++m_runningWarnings;
    m_label->setKey("red_1");
}

void WaringMessage::setWhite() {
    // With two warnings running, the first to end brings the counter from 2 to 1 and leaves the
    // text red; the second brings it to 0.
    if (--m_runningWarnings > 0) return;
    m_label->setKey("white_1");
    m_label->setVisible(true);  // a blink that began while another hid the text would leave it hidden
}
