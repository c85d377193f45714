// Creating an account on the login server.
#pragma once

#include "Classes/gui/FormScene.h"
#include "Classes/gui/scene/Login/AccountPanel.h"

// The three boxes are null until init has added their rows; the confirm handler reads them all
// unchecked.
class LoginSub2 : public AccountPanel {
public:
    explicit LoginSub2(gui::Root* root) : AccountPanel(root, "login_zhucebiaoti.png") {}

    bool init() override;

private:
    void onConfirmBtnClick() override;
    void onCancelClicked() override;
    void onRegisterSucc();

    engine::EditBox* m_accountBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
    engine::EditBox* m_repeatBox = nullptr;
};

// Only sets the panel on the login stage. Unlike LoginForm it listens for no event, since
// LoginSub2 does so.
class RegisterForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;
};

class RegisterScene : public FormScene<RegisterForm> {};
