// What a screen needs to take part in the tutorial: the step under way, and the overlay that points at a
// widget.
//
//     if (tutorial::isAt(kStepOpenPub)) {
//         m_guide.point(m_pubBtn, POINT_LEFT);
//         tutorial::advance();
//     }
//     ...
//     m_guide.close();  // in the button's handler
#pragma once

#include <span>

#include "Classes/gui/form/NewbieForm.h"

class Teammate;

namespace tutorial {

// The step that the screens hand on to each other.
int step();
// Whether the player is in the tutorial, and at this step or one of these.
bool isAt(int wanted);
bool isAt(std::span<const int> wanted);
inline bool isAt(std::initializer_list<int> wanted) {
    return isAt(std::span(wanted));
}

// These two are forgotten at the next login.
void setStep(int next);
void advance();
// Sets the step and has the server keep it.
void saveStep(int next);

// The bag's lesson puts on the kit's gear, which the first two cells of the bag hold: the first of these
// cells with a piece of equipment, or -1. With `wearer`, only a piece for a place that the wearer leaves
// empty counts: putting on another would only give back the piece worn there, a piece bought at the shop for
// one, and the lesson would point at the cell for ever.
int firstKitCell(const Teammate* wearer = nullptr);

// Whether `form` takes the touches of its screen, or only a tutorial overlay above it does: a hand that a
// form shows by itself waits while a box, a story or an announcement over it has them.
bool isUncovered(const gui::Form& form);
// The same for the form that holds `node`.
bool isHolderUncovered(const engine::Node& node);

}  // namespace tutorial

// A member of the form that it guides through. It has one overlay at a time: each way of opening one closes
// the one before, and returns the new one for lifting or pointing at more.
class TutorialGuide {
public:
    // Dims the target's screen and leaves only the target bright and tappable.
    NewbieForm* lift(gui::Widget* target, int zOrder = NewbieForm::kLiftedZ);
    // The same with a bouncing hand at that side of the target.
    NewbieForm* point(gui::Widget* target, POINT_DIRECTION side);
    // The same with a bubble at its left that holds the entry of the text table.
    NewbieForm* explain(gui::Widget* target, const std::string& textKey);

    // An empty overlay as a child of `form`, which therefore goes on taking touches.
    NewbieForm* openInside(gui::Form* form, float fingerScale, int zOrder);

    // Puts the lifted widgets back. The form below a closed overlay gets its onActive() before this returns.
    void close();

    // Null while none is up.
    NewbieForm* overlay() const { return m_overlay; }
    bool isOpen() const { return overlay() != nullptr; }

private:
    engine::Watch<NewbieForm> m_overlay;
};
