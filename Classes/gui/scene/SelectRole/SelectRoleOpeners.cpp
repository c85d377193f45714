// The opener of the role choice.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/SelectRole/SelectRoleForm.h"

gui::Root* UIFactory::makeSelectRoleScene() {
    return engine::create<SelectRoleScene>();
}
