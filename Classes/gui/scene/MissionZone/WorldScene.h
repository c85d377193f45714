// The screen of the world map, on which the mission lists open.
#pragma once

#include "Classes/gui/KeypadRoot.h"

class WorldScene : public KeypadRoot {
public:
    /// Fades from the current screen to a new world map.
    static void push();

    void onActive() override;
};
