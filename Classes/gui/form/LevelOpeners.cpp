// The openers of the pop-ups that announce new levels and what they open.
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/form/UpLevelForm.h"
#include "Classes/gui/form/UpVIPForm.h"

UpLevelForm* UIFactory::showPlayerUpLevelForm() {
    gui::Root* root = gui::Desktop::currentRoot();
    // Null means that there is no root to open on, and a caller has to allow for it.
    return root ? createInst<UpLevelForm>(root) : nullptr;
}

NewFunctionForm* UIFactory::showNewFunctionForm(const std::string& info) {
    gui::Root* root = gui::Desktop::currentRoot();
    if (!root) return nullptr;
    auto* popUp = createInst<NewFunctionForm>(root);
    popUp->setInfo(info);
    return popUp;
}

// The info is set by showNewFunctionForm(), so just the icon and the title are replaced here. A
// null from there is passed on before the setters are called on it.
NewFunctionForm* UIFactory::showNewOceanForm(const std::string& info) {
    NewFunctionForm* popUp = showNewFunctionForm(info);
    if (!popUp) return nullptr;
    popUp->setIcon("quest_kaiqi.png");
    popUp->setTitle(tr("battle11"));
    return popUp;
}

UpVIPForm* UIFactory::showUpVipForm() {
    return openForm<UpVIPForm>(thePlayer().vipLevel());
}
