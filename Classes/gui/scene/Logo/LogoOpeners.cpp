// The openers of the start screen.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Logo/LogoForm.h"

gui::Root* UIFactory::makeLogoScene() {
    return engine::create<LogoScene>();
}

void UIFactory::showLogoScene() {
    desktop().replaceRoot(makeLogoScene());
}
