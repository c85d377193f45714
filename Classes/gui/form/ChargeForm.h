// A chained pop-up that tops the wallet up by a chosen amount.
#pragma once

#include "Classes/gui/form/ChainWoodForm.h"

namespace gui {

class SpinBox;

class ChargeForm : public ChainWoodForm {
public:
    explicit ChargeForm(Root* root);

    bool init() override;

private:
    void onChargeBtnClick();
    void onChargeSucc();

    SpinBox* m_amountBox = nullptr;
};

}  // namespace gui
