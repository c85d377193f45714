// The scene of a player who is in the game: the harbour, and above it whatever forms are opened from there.
#pragma once

#include <string>

#include "Classes/gui/FormDeclarations.h"
#include "Classes/gui/KeypadRoot.h"

class HomeForm;

class HomeScene : public KeypadRoot {
public:
    HomeScene();
    ~HomeScene() override;

    void onActive() override;

    /// Puts to sea from whichever screen is on top. Does nothing while there is no harbour.
    static void showSailScene(const std::string& areaID);

    // For the features that send the player on to another one.
    SystemSetForm* onShowSystemSetForm();
    void onShowWarehouseForm();
    TeammateInfoForm* onCreateTeammateInfoForm();
    StrengthForm* onShowStrengthForm();
    void onShowConsolidateForm();

private:
    static inline HomeScene* s_latest = nullptr;

    engine::Watch<HomeForm> m_homeForm;
};
