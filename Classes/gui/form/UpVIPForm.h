// The pop-up that lists what a newly reached VIP level offers, and closes at the next tap.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class UpVIPForm : public gui::Form {
public:
    UpVIPForm(gui::Root* root, int vipLevel) : Form(root), m_vipLevel(vipLevel) {}

    bool init() override;

private:
    void buildOffers(Widget* scrollBack);
    void onConfirmBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    int m_vipLevel;
};
