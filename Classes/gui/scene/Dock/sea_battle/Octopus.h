// The sea monster whose tentacles rise beside the enemy ship.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"

class Octopus : public BattleShip {
public:
    using BattleShip::BattleShip;

    void fire() override;
};
