/*
 * Adds three rows to the shared panel, checks them on confirmation and asks LogoMgr to create the
 * account. Success arrives later as GBE_REGISTER_SUCCESS, which the panel handles itself by
 * showing a tip and moving on to the server list.
 */
#include "Classes/gui/scene/Login/RegisterForm.h"

#include "Classes/Keltra.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/AccountChecks.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"

namespace {

constexpr float kBoxX = 0.53f;

}  // namespace

bool LoginSub2::init() {
    if (!AccountPanel::init()) return false;
    m_accountBox = addAccountRow({kBoxX, 0.66f}, "login18");
    m_passwordBox = addPasswordRow({kBoxX, 0.48f}, "item173");
    m_repeatBox = addPasswordRow({kBoxX, 0.3f}, "item174");
    listen(GBE_REGISTER_SUCCESS, &LoginSub2::onRegisterSucc);
    return true;
}

void LoginSub2::onConfirmBtnClick() {
    const std::string name = m_accountBox->getText(), password = m_passwordBox->getText();
    // Here the repeated password is checked as well, which the login panel has no box for. It goes
    // no further: regist gets only the name and one password.
    if (acceptAccount(name, password, m_repeatBox->getText())) {
        LogoMgr::instance()->regist(name, password, protocol::REGIST_NEW_ACCOUNT);
    }
}

// The game never left GBS_LOGO, so a change of state would not bring the start screen back.
void LoginSub2::onCancelClicked() {
    UIFactory::showLogoScene();
}

void LoginSub2::onRegisterSucc() {
    gui::showTipID("login02");
    Keltra::instance()->changeStatus(GBS_SERVER_LIST);
}

bool RegisterForm::init() {
    if (!Form::init()) return false;
    auto* stage = addLoginStage(this);
    add<LoginSub2>(stage, centreOf(stage));
    return true;
}
