// The openers of the account's login and registration screens.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Login/RegisterForm.h"

gui::Root* UIFactory::makeLoginScene() {
    return engine::create<LoginScene>();
}

void UIFactory::showRegisterScene() {
    desktop().replaceRoot(engine::create<RegisterScene>());
}
