// The openers of the server list, as a screen and over the start screen.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Server/ServerForm.h"

gui::Root* UIFactory::makeServerScene() {
    return engine::create<ServerScene>();
}

ServerForm* UIFactory::showServerList() {
    return openForm<ServerForm>();
}
