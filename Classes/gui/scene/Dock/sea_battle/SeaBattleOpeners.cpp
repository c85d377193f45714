// The openers of the sea battle and its results.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Dock/sea_battle/KeltraLoseForm.h"
#include "Classes/gui/scene/Dock/sea_battle/KeltraWinForm.h"
#include "Classes/gui/scene/Dock/sea_battle/OctopusLoseForm.h"
#include "Classes/gui/scene/Dock/sea_battle/PVPWinForm.h"
#include "Classes/gui/scene/Dock/sea_battle/RobLoseForm.h"
#include "Classes/gui/scene/Dock/sea_battle/RobWinForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaPVPLoseForm.h"

// For a reply that is already at hand.
void UIFactory::playSeaBattle(BATTLE_TYPE type, const Json::Value& reply) {
    SeaBattleScene::play(type, reply);
}

// Brings no reply. This suits an arena fight or a robbing, whose opening waits for one; other
// types need theirs before the ready form ends.
void UIFactory::showSeaBattleScene(BATTLE_TYPE type) {
    desktop().pushRoot(engine::create<SeaBattleScene>(type));
}

// SeaBattleScene calls this as it becomes active.
SeaBattleForm* UIFactory::showSeaBattleForm(BATTLE_TYPE type) {
    return openForm<SeaBattleForm>(type);
}

// Also follows the tutorial's dialogue after a victory.
PVEWinForm* UIFactory::showSeaPVEWinForm(const Json::Value& reply) {
    return openForm<PVEWinForm>(reply);
}

// For a duel won at sea, and for a fight that nobody opposed.
PVPWinForm* UIFactory::showSeaPVPWinForm(const Json::Value& reply) {
    return openForm<PVPWinForm>(reply);
}

KeltraWinForm* UIFactory::showKeltraWinForm(const Json::Value& reply) {
    return openForm<KeltraWinForm>(reply);
}

// The reply must name the piece in "trID", which the form looks up in the treasure table.
RobWinForm* UIFactory::showRobWinForm(const Json::Value& reply) {
    return openForm<RobWinForm>(reply);
}

// For a defeat by a sea monster.
OctopusLoseForm* UIFactory::showOctopusLoseForm(const Json::Value& reply) {
    return openForm<OctopusLoseForm>(reply);
}

// For a duel lost at sea; confirming it leads to the land battle.
SeaPVPLoseForm* UIFactory::showSeaPVPLoseForm(const Json::Value& reply) {
    return openForm<SeaPVPLoseForm>(reply);
}

KeltraLoseForm* UIFactory::showKeltraLoseForm(const Json::Value& reply) {
    return openForm<KeltraLoseForm>(reply);
}

RobLoseForm* UIFactory::showRobLoseForm(const Json::Value& reply) {
    return openForm<RobLoseForm>(reply);
}
