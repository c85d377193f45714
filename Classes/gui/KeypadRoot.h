// The base of the game's scenes: the back key asks whether to quit, and the menu key pauses and resumes.
#pragma once

#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/common/Root.h"

class KeypadRoot : public gui::Root {
public:
    KeypadRoot();

    void keyBackClicked() override;
    void keyMenuClicked() override;
    // A screen that leaves, or that another covers, with its question open hands the question on.
    void onExit() override;

private:
    void onBackConfirm(MBCLICK_TYPE button);

    engine::Watch<gui::Form> m_quitBox;  ///< while the question is open
    bool m_menuPaused = false;
};
