// Screens of their own for the forge and for strengthening, for a way in that replaces the current screen.
#pragma once

#include "Classes/gui/KeypadRoot.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class ConsolidateForm;
class StrengthForm;

class ConsolidateScene : public KeypadRoot {
public:
    ConsolidateScene();

private:
    engine::Watch<ConsolidateForm> m_form;
};

class StrengthScene : public KeypadRoot {
public:
    StrengthScene();

private:
    engine::Watch<StrengthForm> m_form;
};
