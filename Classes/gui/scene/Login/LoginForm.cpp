/*
 * Fills the login panel with the name and password that LogoMgr holds, and passes what the player
 * confirms back to it. The answer does not return to the panel: LoginForm listens for
 * GBE_LOGIN_RESULT and moves the game to the server list if the login succeeded.
 */
#include "Classes/gui/scene/Login/LoginForm.h"

#include "Classes/Keltra.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/AccountChecks.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"

namespace {

constexpr float kBoxX = 0.51f;
constexpr float kLinkX = 0.87f;
constexpr float kAccountY = 0.65f;
constexpr float kPasswordY = 0.45f;

}  // namespace

bool LoginSub1::init() {
    if (!AccountPanel::init()) return false;
    m_accountBox = addAccountRow({kBoxX, kAccountY}, "login17");
    m_accountBox->setText(LogoMgr::instance()->getUserName());
    m_passwordBox = addPasswordRow({kBoxX, kPasswordY}, "item173");
    m_passwordBox->setText(LogoMgr::instance()->getPassword());

    addText(m_frame, tr("item181"), "white_1", at(m_frame, kLinkX, kAccountY))
        ->onClick(this, &LoginSub1::onForgetBtnClick);
    addText(m_frame, tr("item327"), "white_1", at(m_frame, kLinkX, kPasswordY))
        ->onClick(this, &LoginSub1::onReviseBtnClick);
    return true;
}

void LoginSub1::onConfirmBtnClick() {
    const std::string name = m_accountBox->getText(), password = m_passwordBox->getText();
    // The check comes first, so input that it refuses does not reach LogoMgr.
    if (acceptAccount(name, password)) LogoMgr::instance()->accountLogin(name, password);
}

void LoginSub1::onCancelClicked() {
    // Leaves by a change of status, unlike the registration panel, which has to replace the scene.
    Keltra::instance()->changeStatus(GBS_LOGO);
}

void LoginSub1::onForgetBtnClick() {
    UIFactory::showBackToScene();
}

void LoginSub1::onReviseBtnClick() {
    UIFactory::showPWReviseScene();
}

bool LoginForm::init() {
    if (!Form::init()) return false;
    auto* stage = addLoginStage(this);
    add<LoginSub1>(stage, centreOf(stage));
    listen(GBE_LOGIN_RESULT, &LoginForm::onLoginCallBack);
    return true;
}

void LoginForm::onLoginCallBack(bool loggedIn) {
    // After a failed login the status stays as it is, and the player can try again on the same
    // panel.
    if (loggedIn) Keltra::instance()->changeStatus(GBS_SERVER_LIST);
}
