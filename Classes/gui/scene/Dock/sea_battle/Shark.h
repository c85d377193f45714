// The sea monster that leaps at the enemy ship and back.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"

class Shark : public BattleShip {
public:
    using BattleShip::BattleShip;

    void fire() override;
};
