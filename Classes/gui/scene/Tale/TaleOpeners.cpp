// The openers of the story that a new role is told.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Tale/TalePages.h"

gui::Root* UIFactory::makeTaleScene() {
    return engine::create<TaleScene>();
}

Tale2Form* UIFactory::createTale2Form() {
    return openForm<Tale2Form>();
}
