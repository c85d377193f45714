// Bridges the way back to the server list after a change of account. It loads nothing: its bar counts frames.
#pragma once

#include "Classes/gui/FormScene.h"
#include "Classes/gui/KeypadRoot.h"

class LoadingBar;

class ReloadingForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;
    void update(float) override;
    void setProgress(int percent);

    /// True until GBE_RELOAD_NO_ROLE.
    bool hasRole() const { return m_hasRole; }

private:
    void loadingFinish();
    void onNoRoleCallBack() { m_hasRole = false; }

    LoadingBar* m_bar = nullptr;
    int m_progress = 0;
    bool m_hasRole = true;
};

class ReLoadimgScene : public FormScene<ReloadingForm, KeypadRoot> {};
