// The openers of the settings and of the password screens of the account login.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/settings/BackToForm.h"
#include "Classes/gui/scene/settings/PWReviseWForm.h"
#include "Classes/gui/scene/settings/SystemSetForm.h"

SystemSetForm* UIFactory::showSystemSetForm() {
    return openForm<SystemSetForm>();
}

void UIFactory::showPWReviseScene() {
    desktop().replaceRoot(engine::create<PWReviseScene>());
}

void UIFactory::showBackToScene() {
    desktop().replaceRoot(engine::create<BackToScene>());
}

void UIFactory::showLoginScene() {
    desktop().replaceRoot(makeLoginScene());
}
