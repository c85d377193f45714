// An event board that can be answered by fighting or by escaping. Only the fight has a button.
#pragma once

#include "Classes/gui/form/EventForm.h"

class FightEscapeForm : public EventForm {
public:
    using EventForm::EventForm;

    bool init() override;
    void onFightBtnClicked(BaseObject*, const vek::EventArg& click) { answer(m_confirmEvent, click); }
    void onEscapeBtnClicked(BaseObject*, const vek::EventArg& click) { answer(m_escapeEvent, click); }
};
