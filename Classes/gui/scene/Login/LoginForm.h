// Logging in with an account name and a password.
#pragma once

#include "Classes/gui/FormScene.h"
#include "Classes/gui/scene/Login/AccountPanel.h"

// The boxes are null until init has added their rows, and onConfirmBtnClick reads both unchecked.
class LoginSub1 : public AccountPanel {
public:
    explicit LoginSub1(gui::Root* root) : AccountPanel(root, "login_denglubiaoti.png") {}

    bool init() override;

private:
    void onConfirmBtnClick() override;
    void onCancelClicked() override;
    void onForgetBtnClick();
    void onReviseBtnClick();

    engine::EditBox* m_accountBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
};

// Holds the panel on the login stage and receives the login result, which the panel itself does
// not listen for.
class LoginForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

private:
    void onLoginCallBack(bool loggedIn);
};

class LoginScene : public FormScene<LoginForm> {};
