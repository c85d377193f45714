// The screen that asks the login server to recover a forgotten password.
#pragma once

#include "Classes/gui/FormScene.h"
#include "Classes/gui/KeypadRoot.h"
#include "tarsex/tarsex_gui/forms/Form.h"

namespace engine {
class EditBox;
}

class BackToForm : public gui::Form {
public:
    explicit BackToForm(gui::Root* root);

    bool init() override;

private:
    void onConfirmBtnClicked();
    void onCloseBtnClicked();
    void onBacktoPwdCallBack();

    engine::EditBox* m_accountBox = nullptr;
};

class BackToScene : public FormScene<BackToForm, KeypadRoot> {};
