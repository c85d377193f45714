// Opens the team list or the formation on a given screen. UIFactory does so on the current one.
#pragma once

class FormationForm;
class TeamForm;

namespace gui {
class Root;
}

/// Both return null without a screen.
TeamForm* openTeamForm(gui::Root* root);
FormationForm* openFormationForm(gui::Root* root);
