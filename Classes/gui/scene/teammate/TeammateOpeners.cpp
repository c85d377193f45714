// The openers of the teammate screen.
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"

// Opens the teammate screen on the bag page (true) or the rank-up page (false). All openers pass
// through showWarehouseForm, which returns null after a message when the crew is empty, so a
// teammate is set only on a form that was opened.
TeammateInfoForm* UIFactory::showWarehouseForm(bool pageFlag, const std::string& teammateID) {
    if (thePlayer().currentTeam().teammates().empty()) {
        gui::showMessageBox(tr("item95"));
        return nullptr;
    }
    return openForm<TeammateInfoForm>(pageFlag, teammateID);
}

TeammateInfoForm* UIFactory::showTeammateInfoForm(Teammate* shown) {
    TeammateInfoForm* form = showWarehouseForm(true, "");
    if (form) form->setTeamateInfo(shown);
    return form;
}

TeammateInfoForm* UIFactory::showFirstTeammateInfoForm() {
    const std::vector<Teammate*> crew = thePlayer().currentTeam().teammates();
    return showTeammateInfoForm(crew.empty() ? nullptr : crew.front());
}
