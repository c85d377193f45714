// The scene of a player who is in the game: the harbour, and above it whatever forms are opened from there.
#pragma once

#include <string>

#include "Classes/gui/KeypadRoot.h"

class HomeForm;

class HomeScene : public KeypadRoot {
public:
    HomeScene();
    ~HomeScene() override;

    void onActive() override;

    /// Puts to sea from whichever screen is on top. Does nothing while there is no harbour.
    static void showSailScene(const std::string& areaID);

private:
    static inline HomeScene* s_latest = nullptr;

    engine::Watch<HomeForm> m_homeForm;
};
