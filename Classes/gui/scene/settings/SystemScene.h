// A settings screen of its own, on which the role deletion, the credits and the password change open.
#pragma once

#include "Classes/gui/KeypadRoot.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class GBEventArg;
class PWReviseWForm;

namespace engine {
class EditBox;
}

/// Deletes the role once its word has been typed.
class DelRoleForm : public gui::Form {
public:
    explicit DelRoleForm(gui::Root* root);

    bool init() override;

private:
    void layOutWordRow(gui::Widget* background);
    void onConfirmBtnClicked();
    void onCancelBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onDelteRole(const GBEventArg& arg);

    engine::EditBox* m_wordBox = nullptr;
};

/// Who made the game.
class MakeTeamForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

private:
    void onCloseBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onReturnBtnClicked(BaseObject* sender, const vek::EventArg& arg);
};

class SystemScene : public KeypadRoot {
public:
    MakeTeamForm* onMakeTeamRoleForm();
    DelRoleForm* onShowDelRoleForm();
    PWReviseWForm* onShowReviseForm();
};
