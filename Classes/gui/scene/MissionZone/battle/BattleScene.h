// The screen of a land battle.
//
//     auto record = std::make_unique<BattleInfo>();
//     record->getBattleInfo(missionID);  // or initValues(reply)
//     desktop().pushRoot(engine::create<BattleScene>(std::move(record), BATTLE_TYPE_MISSION));
#pragma once

#include <memory>

#include "Classes/entity/BattleInfo.h"
#include "Classes/gui/FormDeclarations.h"
#include "tarsex/tarsex_gui/common/Root.h"

class BattleScene : public gui::Root {
public:
    /// The record lives as long as the screen, which is until the frame after it is popped.
    BattleScene(std::unique_ptr<BattleInfo> record, BATTLE_TYPE type)
        : m_record(std::move(record)), m_type(type) {}

    void onActive() override;

private:
    std::unique_ptr<BattleInfo> m_record;  ///< Until the form takes it.
    BATTLE_TYPE m_type;
};
