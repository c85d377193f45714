// The screen that changes an account's password, opened from the account login.
#pragma once

#include "Classes/gui/FormScene.h"
#include "Classes/gui/KeypadRoot.h"
#include "tarsex/tarsex_gui/forms/Form.h"

namespace engine {
class EditBox;
}

class PWReviseWForm : public gui::Form {
public:
    explicit PWReviseWForm(gui::Root* root);

    bool init() override;

private:
    void onSubmitBtnClicked();
    void onCloseBtnClicked();
    void onReviseCallBack();

    // The inputs are null until init() has built them, and onSubmitBtnClicked() reads all four
    // without a test.
    engine::EditBox* m_accountBox = nullptr;
    engine::EditBox* m_oldPasswordBox = nullptr;
    engine::EditBox* m_newPasswordBox = nullptr;
    // Must repeat m_newPasswordBox; its text is what gets sent as the new password.
    engine::EditBox* m_confirmPasswordBox = nullptr;
};

class PWReviseScene : public FormScene<PWReviseWForm, KeypadRoot> {};
