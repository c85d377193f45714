// The scenes and forms between the launch and the home screen.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Loading/LoadingForm.h"
#include "Classes/gui/scene/Loading/ReloadingForm.h"
#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Login/RegisterForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/SelectRole/SelectRoleForm.h"
#include "Classes/gui/scene/Server/ServerForm.h"
#include "Classes/gui/scene/Tale/TalePages.h"

gui::Root* UIFactory::makeLoadingScene() {
    return engine::create<LoadingScene>();
}

// A scene round ReloadingForm, the same form that createLoadingFrom opens without this scene.
gui::Root* UIFactory::makeReLoadimgScene() {
    return engine::create<ReLoadimgScene>();
}

gui::Root* UIFactory::makeLogoScene() {
    return engine::create<LogoScene>();
}

// Replaces the current root itself, whereas the make functions only return a scene and leave
// showing it to their caller.
void UIFactory::showRegisterScene() {
    desktop().replaceRoot(engine::create<RegisterScene>());
}

// The cancel button of the registration panel comes back this way. The scene is built by
// makeLogoScene, so both routes give the same start screen.
void UIFactory::showLogoScene() {
    desktop().replaceRoot(makeLogoScene());
}

gui::Root* UIFactory::makeLoginScene() {
    return engine::create<LoginScene>();
}

gui::Root* UIFactory::makeTaleScene() {
    return engine::create<TaleScene>();
}

gui::Root* UIFactory::makeSelectRoleScene() {
    return engine::create<SelectRoleScene>();
}

gui::Root* UIFactory::makeServerScene() {
    return engine::create<ServerScene>();
}

// Returns the opened form, so that the caller can follow it, for instance through hasRole().
ReloadingForm* UIFactory::createLoadingFrom() {
    return openForm<ReloadingForm>();
}

ServerForm* UIFactory::showServerList() {
    return openForm<ServerForm>();
}

Tale2Form* UIFactory::createTale2Form() {
    return openForm<Tale2Form>();
}
