/*
 * Asks the login server to recover the password of the account whose name is typed in. A press of
 * the confirm button tests the name here first, and only a name without fault goes on to LogoMgr.
 * The answer comes back later as an event, which the constructor subscribes to, and the form stays
 * open afterwards with an empty input.
 */
#include "Classes/gui/scene/settings/BackToForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/InputBox.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/AccountChecks.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"

namespace {

constexpr Size kBoardSize{656, 356};
constexpr float W = kBoardSize.width;
constexpr float H = kBoardSize.height;

/// The characters are tested before the lengths.
std::optional<std::string> recoveryFault(const std::string& name) {
    // A name that fails here is reported as login07, whatever accountNameFault() would have said
    // of it.
    if (!hasNameCharacters(name)) return "login07";
    return accountNameFault(name);
}

}  // namespace

BackToForm::BackToForm(gui::Root* root) : Form(root) {
    listen(GBE_PASSWORD_RECOVERY_RESULT, &BackToForm::onBacktoPwdCallBack);
}

// The places are shares of the board, so they move with kBoardSize: the confirm button stands at
// 0.5 * 656 = 328 across and 0.17 * 356 = 60.52 up.
bool BackToForm::init() {
    if (!Form::init()) return false;
    auto* stage = addLoginStage(this);
    auto* board = addPanel(stage, "all_di6_", kAllPieces, kBoardSize, centreOf(stage));
    addPanel(board, "all_di7_", kHollowPieces, {618, 320}, centreOf(board));
    addPanel(board, "all_di13_", kCornerAndCentre, {570, 142}, at(0.5f * W, 0.48f * H + 5));
    addImage(board, "login_zhaohui.png", at(0.25f * W + 10, 0.8f * H));
    addButton(board, "all_queding.png", at(0.5f * W, 0.17f * H), this, &BackToForm::onConfirmBtnClicked);
    addText(board, tr("item341"), {"white_1", 30}, at(0.17f * W, 0.5f * H));
    addButton(board, "login_cha.png", at(0.94f * W + 3, 0.9f * H), this, &BackToForm::onCloseBtnClicked);
    m_accountBox = addInputBox(board, "login_shurukuang.png", 20, at(0.52f * W, 0.5f * H).exact());
    m_accountBox->setPlaceHolder(tr("item342"));
    m_accountBox->setInputMode(engine::EditBox::InputMode::EmailAddress);
    return true;
}

void BackToForm::onConfirmBtnClicked() {
    const std::string name = m_accountBox->getText();
    if (auto fault = recoveryFault(name)) return gui::showTipID(*fault);
    LogoMgr::instance()->backtoPassword(name);
}

void BackToForm::onCloseBtnClicked() {
    UIFactory::showLoginScene();
}

void BackToForm::onBacktoPwdCallBack() {
    gui::showTipID("login16");
    m_accountBox->setText("");
}
