// The start screen: the way to the platform's login, to the server list and into the game.
#pragma once

#include <string>

#include "Classes/gui/KeypadRoot.h"

class FontText;

class LogoForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

    // The ways to an account of the game's own, beside the platform's login: the two links below the start
    // button lead to the account login and to registration.
    void onMgrAccountClickBtn();
    void onSelectServer();
    void onRegisterClickBtn();

private:
    using ClickHandler = void (LogoForm::*)(BaseObject*, const vek::EventArg&);
    using Dialog = void (LogoForm::*)();

    /// Returns the text on the button's name plate.
    FontText* addCornerButton(const std::string& picture, float widthFraction, const std::string& textKey,
                              ClickHandler handler);
    void palaySound();

    void onStartClickBtn(BaseObject*, const vek::EventArg& arg);
    void onServerBtn(BaseObject*, const vek::EventArg& arg);
    void onCenterBtn(BaseObject*, const vek::EventArg& arg);
    void continuePlatformLogin();
    void openSoon(Dialog dialog);
    void onOpenKestroLogin();
    void onOpenKestroMemberCenter();

    void setLoginInfo();
    void onLoginCallBack(bool loggedIn);
    void onCreateRoleCallBack();

    gui::Widget* m_stage = nullptr;
    FontText* m_accountLabel = nullptr;
    FontText* m_serverLabel = nullptr;
};

class LogoScene : public KeypadRoot {
public:
    void onActive() override { createForm<LogoForm>(); }
};
