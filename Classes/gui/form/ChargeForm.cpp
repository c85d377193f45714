/*
 * Lets the player pick an amount in a spin box and asks the player object to charge it. Pressing
 * the button leaves the form open; it closes when the success event arrives, after a tip that
 * names the amount. With no such event, the form stays for another try or the close button.
 */
#include "Classes/gui/form/ChargeForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/SpinBox.h"

namespace gui {
namespace {

constexpr Size kBoardSize{600, 250};
constexpr int kChainLength = 100;
constexpr int kChainInset = 30;
constexpr Placement kHintPlace = at(kBoardSize.width / 2, 220);
constexpr Placement kButtonPlace = at(kBoardSize.width / 2, 40);

// The amount runs from 1 to 9999, in steps of 100.
constexpr int kMaxAmount = 9999;
constexpr int kMinAmount = 1;
constexpr int kAmountStep = 100;

}  // namespace

ChargeForm::ChargeForm(Root* root) : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset) {}

bool ChargeForm::init() {
    listen(GBE_CHARGE_SUCCESS, &ChargeForm::onChargeSucc);
    ChainWoodForm::init();
    addText(m_board, tr("charge01"), "white_1", kHintPlace);
    m_amountBox = add<SpinBox>(m_board, centreOf(m_board), kMaxAmount, kMinAmount, kAmountStep);
    m_amountBox->m_step = kAmountStep;
    addButton(m_board, "all_queding.png", kButtonPlace, this, &ChargeForm::onChargeBtnClick);
    return true;
}

void ChargeForm::onChargeBtnClick() {
    thePlayer().charge(m_amountBox->m_value);
}

void ChargeForm::onChargeSucc() {
    showTip(tr("charge02"), tag1(m_amountBox->m_value));
    dispose();
}

}  // namespace gui
