// The choice of how to cut a teammate's training short: three hourglasses and gold. It closes when the
// training is over.
#pragma once

#include <array>
#include <string>

#include "Classes/gui/form/ChainWoodForm.h"

class AccelItem;
class GBEventArg;

class AccelForm : public ChainWoodForm {
public:
    AccelForm(gui::Root* root, std::string teammateID);

    bool init() override;

private:
    void onAccelCB(const GBEventArg& arg);
    void onAccelCompleteCB();

    std::array<AccelItem*, 4> m_items{};
    std::string m_teammateID;
};
