/*
 * Plays the chosen animation on a bare widget in the middle of the design stage, after loading
 * both animation files. When it ends, the callback runs first and the form disposes of itself
 * after it.
 */
#include "Classes/gui/scene/sailing/SailAnimaForm.h"

#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"

namespace {

/// The light over a prize is shared with other screens.
constexpr char kLightAnimations[] = "datas/picture/cartoon/other/lighting.xml";

}  // namespace

bool SailAnimaForm::init() {
    if (!DialogBase::init()) return false;
    animations().loadAnimations(kEventAnimations);
    animations().loadAnimations(kLightAnimations);
    Widget* stage = addDesignStage(this);
    add<Widget>(stage, centreOf(stage))
        ->runAction(act::sequence(act::stretch(animations().getAnimate(m_animation), m_factor),
                                  act::call(m_onEnd), act::call(this, &SailAnimaForm::deleteSelf)));
    return true;
}
