// The fixture of journeys that start on the world map and may fight a mission.
#pragma once

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "tests/journeys/Journey.h"

class WorldJourney : public Journey {
protected:
    using Journey::Journey;

    void openWorld(As who) {
        login(who);
        tap(picture("main_guanqia.png"));
        expect(ofClass("WorldForm"));
        settle();
    }

    void confirm() { tap(picture("all_queding.png")); }

    /// Taps through the story, the battle and its results, until its screen has gone.
    void winBattle() {
        constexpr int kMostTaps = 200;
        for (int i = 0; i < kMostTaps && sees(ofClass("BattleForm")); ++i) {
            wait(1);
            if (sees(picture("all_queding.png"))) {
                confirm();
            } else {
                tap(Vec2{20, 320});
            }
        }
        settle();
    }
};
