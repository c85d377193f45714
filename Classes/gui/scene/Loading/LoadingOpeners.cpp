// The openers of the loading screens: the first one, and the one that reloads after a time in the background.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Loading/LoadingForm.h"
#include "Classes/gui/scene/Loading/ReloadingForm.h"

gui::Root* UIFactory::makeLoadingScene() {
    return engine::create<LoadingScene>();
}

gui::Root* UIFactory::makeReLoadimgScene() {
    return engine::create<ReLoadimgScene>();
}

ReloadingForm* UIFactory::createLoadingFrom() {
    return openForm<ReloadingForm>();
}
