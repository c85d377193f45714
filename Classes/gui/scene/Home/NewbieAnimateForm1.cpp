/*
 * Plays a burst of light in the form's centre while a picture fades in on it. When the animation
 * ends, onActionEnd either disposes of the form at once or sends the light to the target and
 * disposes of the form on arrival.
 */
#include "Classes/gui/scene/Home/NewbieAnimateForm1.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kFadeInSeconds = 1.4f;
constexpr float kFlightSeconds = 1.4f;

}  // namespace

NewbieAnimateForm1::NewbieAnimateForm1(gui::Root* root, gui::PictureSource picture, Vec2 target,
                                       eAnimateType type)
    : Form(root), m_picture(std::move(picture)), m_target(target), m_type(type) {}

bool NewbieAnimateForm1::init() {
    if (!Form::init()) return false;
    m_light = addImage(this, "other_g1.png", centreOf(this).scaled(windowFitScale()));
    auto* picture = add<gui::Image>(m_light, centreOf(m_light), m_picture);
    if (!picture) return false;
    picture->setOpacity(0);
    picture->runAction(act::fadeIn(kFadeInSeconds));
    m_light->runAction(act::sequence(animations().getAnimate("lighting"),
                                     act::call(this, &NewbieAnimateForm1::onActionEnd)));
    return true;
}

void NewbieAnimateForm1::onActionEnd() {
    if (m_type == CLOSE_IN_PLACE) {
        dispose();
        return;
    }
    // The picture is a child of the light, so it travels with the light's move and needs no action
    // of its own.
    m_light->setSeparateOpacity(0);
    m_light->runAction(act::sequence(act::moveTo(kFlightSeconds, m_target),
                                     act::call(this, &NewbieAnimateForm1::onMoveActionEnd)));
}
