// The openers of the timed fights' screens.
#include "Classes/entity/Activities.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/activity/ActionForm.h"
#include "Classes/gui/scene/activity/ActionInfoForm.h"

namespace {

/// The screen that the last reply opened.
engine::Watch<ActionInfoForm> s_current;

}  // namespace

void UIFactory::showActionInfoForm() {
    thePlayer().m_activities->requestDevilsAction();
}

void UIFactory::showThiefInfoForm() {
    thePlayer().m_activities->requestThiefAction();
}

// Each reply makes a new screen. The one before would also take the fight replies, and push a second battle.
ActionInfoForm* UIFactory::onRequestDevAction(const Json::Value& reply) {
    if (s_current) s_current->dispose();
    ActionInfoForm* form = openForm<ActionInfoForm>();
    s_current = form;
    if (form) form->setValue(reply);
    return form;
}

ActionForm* UIFactory::showActionForm() {
    return openForm<ActionForm>();
}
