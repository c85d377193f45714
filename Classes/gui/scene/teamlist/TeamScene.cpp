/*
 * Opens the team list on construction, and deletes it before opening the formation instead.
 */
#include "Classes/gui/scene/teamlist/TeamScene.h"

#include "Classes/gui/scene/teamlist/TeamOpeners.h"

TeamScene::TeamScene() : m_teamForm(openTeamForm(this)) {}

void TeamScene::onShowFormationForm() {
    if (m_teamForm) deleteForm(m_teamForm);
    openFormationForm(this);
}
