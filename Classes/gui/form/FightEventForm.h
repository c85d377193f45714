// An event board with a confirm button. It queues itself: `createInst<FightEventForm>(root)->setTip(text)`.
#pragma once

#include "Classes/gui/form/EventForm.h"

class FightEventForm : public EventForm {
public:
    using EventForm::EventForm;

    bool init() override;
    virtual void onConfirmBtn(BaseObject*, const vek::EventArg& click) { answer(m_confirmEvent, click); }
};
