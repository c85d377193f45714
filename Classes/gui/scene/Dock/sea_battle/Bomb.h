// One cannon ball of a volley. It flies in an arc and ends in a hit or in a splash.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class BattleShip;

class Bomb : public gui::Image {
public:
    /// `index` is its place in the volley; the first shakes the target.
    Bomb(gui::Root* root, BattleShip* target, BattleShip* shooter, int index = 0);

    /// Fired when the flight ends, either way.
    void bindEvtonExplode(auto* listener, auto handler) { m_explodeEvent.bind(listener, std::move(handler)); }

    void startMove();
    void update(float seconds) override;

private:
    bool hasArrived() const;
    void explode();
    void showCollisionAnima();
    void showSprayAnima();

    engine::Watch<BattleShip> m_target;
    engine::Watch<BattleShip> m_shooter;
    int m_index;
    engine::Vec2 m_aimPoint;
    engine::Vec2 m_velocity;  ///< Points a second.
    float m_fit = 1;          ///< The shooter's scale, which fits the window.
    vek::Event<> m_explodeEvent{this};
};
