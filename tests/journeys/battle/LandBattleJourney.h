// The fixture of journeys through land battles: records fought by the server's simulator, and their screen.
#pragma once

#include "Classes/gui/scene/MissionZone/battle/BattleForm.h"
#include "Classes/gui/scene/MissionZone/battle/BattleScene.h"
#include "server/battle/LandBattle.h"
#include "server/model/Document.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

class LandBattleJourney : public BlankScreenJourney {
protected:
    /// Longer than any battle.
    static constexpr double kWholeBattle = 600;

    using BlankScreenJourney::BlankScreenJourney;

    /// The reply that `rule` writes for the veteran.
    Json::Value simulate(const std::function<void(server::Command&)>& rule) {
        Json::Value reply;
        editRole(As::Veteran, [&](server::Command& command) {
            rule(command);
            reply = command.reply();
        });
        return reply;
    }

    Json::Value against(const std::vector<std::string>& monsters, int level,
                        const server::LandRules& rules = {}) {
        return simulate([&](server::Command& command) {
            fightOnLand(command, crewLineUp(command), monsterLineUp(command.tables(), monsters, level),
                        rules);
        });
    }

    void play(const Json::Value& reply, BATTLE_TYPE type) {
        auto record = std::make_unique<BattleInfo>();
        record->initValues(reply);
        desktop().pushRoot(engine::create<BattleScene>(std::move(record), type));
    }

    /// As the mission list does: the screen opens before the reply is there.
    void playMission(const std::string& missionID, const Json::Value& reply) {
        answerNext("doMission", reply.toStyledString());
        auto record = std::make_unique<BattleInfo>();
        record->getBattleInfo(missionID);
        desktop().pushRoot(engine::create<BattleScene>(std::move(record), BATTLE_TYPE_MISSION));
    }

    bool isBack() const { return desktop().getCurrentRoot() == m_ground->getRoot(); }
    void expectBack() {
        waitUntil(
            "the battle's end", [this] { return isBack(); }, kWholeBattle);
    }
};
