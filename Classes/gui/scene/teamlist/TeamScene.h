// A screen of its own for the team list, which can give way to the formation.
#pragma once

#include "Classes/gui/KeypadRoot.h"
#include "Classes/gui/scene/teamlist/TeamForm.h"

class TeamScene : public KeypadRoot {
public:
    TeamScene();

    void onShowFormationForm();

private:
    engine::Watch<TeamForm> m_teamForm;
};
